// The output model: bytes of two streams as a terminal window shows them (standard output a
// terminal, standard error lines of its own), and the bound on what it keeps.

#include "OutputTestKit.h"

#include "app/output/OutputText.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(TStyleSpan)

class TestOutputText : public QObject {
    Q_OBJECT

private slots:
    void shownAsATerminalShowsIt_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("marks");

        // Standard output is a terminal (its line feeds come as "\r\n"), 80 columns by 24 rows.
        QTest::newRow("terminal: two-byte sequence split between reads is joined")
            << QByteArrayList{"o:h\xc3", "o:\xa9!"} << QStringLiteral("hé!") << "ooo";
        QTest::newRow("terminal: invalid byte becomes a replacement character") << QByteArrayList{"o:a\xff"
                                                                                                  "b"}
                                                                                << QStringLiteral("a\uFFFDb") << "ooo";
        QTest::newRow("terminal: carriage return lets progress overwrite the line")
            << QByteArrayList{"o:10%\r", "o:20%\r", "o:100%\r\ndone"} << "100%\ndone" << "oooo|oooo";
        QTest::newRow("terminal: shorter text after a carriage return keeps the rest")
            << QByteArrayList{"o:abcdef\rXY"} << "XYcdef" << "oooooo";
        QTest::newRow("terminal: empty lines are kept") << QByteArrayList{"o:a\r\n\r\n\r\nb"} << "a\n\n\nb" << "o|||o";
        QTest::newRow("terminal: line feed alone keeps the column")
            << QByteArrayList{"o:ab\ncd"} << "ab\n  cd" << "oo|oooo";
        QTest::newRow("terminal: erase to the end of the line after a carriage return")
            << QByteArrayList{"o:100%\r\x1b[K5%"} << "5%" << "oo";
        QTest::newRow("terminal: erase the whole line keeps the column")
            << QByteArrayList{"o:abc\x1b[2Kd"} << "   d" << "oooo";
        QTest::newRow("terminal: erase the screen and start at the top")
            << QByteArrayList{"o:one\r\ntwo\x1b[H\x1b[2Jnew"} << "new\n"
            << "ooo|";
        QTest::newRow("terminal: cursor up rewrites the lines of a multi-line progress")
            << QByteArrayList{"o:a 10%\r\nb 10%\r\n", "o:\x1b[2A\ra 50%\r\nb 60%\r\n"} << "a 50%\nb 60%"
            << "ooooo|ooooo";
        QTest::newRow("terminal: cursor to a column") << QByteArrayList{"o:abc\x1b[1Gx\x1b[5Gy"} << "xbc y" << "ooooo";
        QTest::newRow("terminal: colour sequences are taken out of the text")
            << QByteArrayList{"o:\x1b[1;31mred\x1b[0m plain\x1b[m"} << "red plain" << "ooooooooo";
        QTest::newRow("terminal: escape sequence split between reads")
            << QByteArrayList{"o:a\x1b", "o:[3", "o:1mb"} << "ab" << "oo";
        QTest::newRow("terminal: escape sequence of one stream is not ended by the other")
            << QByteArrayList{"o:\x1b[3", "e:x\n", "o:1my"} << "x\ny" << "e|o";
        QTest::newRow("terminal: window title is ignored")
            << QByteArrayList{"o:\x1b]0;my title\x07text"} << "text" << "oooo";
        QTest::newRow("terminal: hyperlink keeps its text")
            << QByteArrayList{"o:\x1b]8;;http://x/\x1b\\link\x1b]8;;\x1b\\"} << "link" << "oooo";
        QTest::newRow("terminal: unterminated title ends at CAN") << QByteArrayList{"o:\x1b]0;title", "o:\x18"
                                                                                                      "after"}
                                                                  << "after" << "ooooo";
        QTest::newRow("terminal: unterminated title ends at SUB") << QByteArrayList{"o:\x1b]0;title\x1a"
                                                                                    "after"}
                                                                  << "after" << "ooooo";
        QTest::newRow("terminal: unterminated title ends after its longest length")
            << QByteArrayList{"o:\x1b]0;", "o:" + QByteArray(TOutputText::kMaxControlString + 20, 't'),
                              "o:\r\x1b[Kafter"}
            << "after" << "ooooo";
        QTest::newRow("terminal: wide characters take two columns")
            << QByteArrayList{"o:\xe4\xb8\xad\xe6\x96\x87x\rab"} << QStringLiteral("ab文x") << "oooo";
        QTest::newRow("terminal: half a wide character overwritten leaves a blank")
            << QByteArrayList{"o:\xe4\xb8\xadz\r\x1b[1Cx"} << QStringLiteral(" xz") << "ooo";
        QTest::newRow("terminal: combining characters join the one before")
            << QByteArrayList{"o:e\xcc", "o:\x81!"} << QStringLiteral("e\u0301!") << "ooo";
        QTest::newRow("terminal: a long line wraps at the terminal's width")
            << QByteArrayList{"o:" + QByteArray(85, 'x')} << QString(80, u'x') + u'\n' + QString(5, u'x')
            << QString(80, u'o') + u'|' + QString(5, u'o');

        // Standard error is a pipe: lines of its own, carriage returns and escapes as before.
        QTest::newRow("errors: sequence split between reads is joined")
            << QByteArrayList{"e:\xf0\x9f", "e:\x98", "e:\x80"} << QStringLiteral("😀") << "ee";
        QTest::newRow("errors: sequence cut off at the end becomes a replacement character")
            << QByteArrayList{"e:ab\xe2\x82"} << QStringLiteral("ab\uFFFD") << "eee";
        QTest::newRow("errors: half a sequence is not completed by the other stream")
            << QByteArrayList{"e:\xc3", "o:x", "e:\xa9"} << QStringLiteral("x\né") << "o|e";
        QTest::newRow("errors: carriage return lets progress overwrite the line")
            << QByteArrayList{"e:10%\r", "e:100%\ndone"} << "100%\ndone" << "eeee|eeee";
        QTest::newRow("errors: erase to the end of the line") << QByteArrayList{"e:100%\r\x1b[K5%"} << "5%" << "ee";
        QTest::newRow("errors: colours and titles are taken out")
            << QByteArrayList{"e:\x1b[31mred\x1b[m\x1b]0;t\x07!"} << "red!" << "eeee";
        QTest::newRow("errors: unterminated title ends at CAN") << QByteArrayList{"e:\x1b]0;title\x18"
                                                                                  "after"}
                                                                << "after" << "eeeee";
        QTest::newRow("errors: unterminated title ends after its longest length")
            << QByteArrayList{"e:\x1b]" + QByteArray(TOutputText::kMaxControlString, 't') + "after"} << "after"
            << "eeeee";
        QTest::newRow("errors: control sequence broken by a line feed ends there")
            << QByteArrayList{"e:\x1b[12\nab"} << "\nab" << "|ee";
        QTest::newRow("errors: other control characters are shown as their pictures")
            << QByteArrayList{"e:a\x01"
                              "b\x7f"}
            << QStringLiteral("a\u2401b\u2421") << "eeee";
        QTest::newRow("errors: backspace steps back, tab is kept") << QByteArrayList{"e:ab\bc\td"} << "ac\td" << "eeee";

        // Each stream writes lines of its own.
        QTest::newRow("lines of both streams in arrival order")
            << QByteArrayList{"o:out\r\n", "e:err\n", "o:out2\r\n"} << "out\nerr\nout2" << "ooo|eee|oooo";
        QTest::newRow("an error after a progress line does not overwrite it")
            << QByteArrayList{"o:progress 10%\r", "e:an error line\n", "o:progress 50%\r"}
            << "progress 50%\nan error line" << "oooooooooooo|eeeeeeeeeeeee";
        QTest::newRow("progress goes on in its line above the errors that came since")
            << QByteArrayList{"o:10%\r", "e:one\n", "o:20%\r", "e:two\n", "o:100%\r\n", "o:done\r\n"}
            << "100%\none\ntwo\ndone" << "oooo|eee|eee|oooo";
        QTest::newRow("a line of either stream goes on where that stream left it")
            << QByteArrayList{"o:abc", "e:12", "o:def\r\n", "e:3\n"} << "abcdef\n123" << "oooooo|eee";
        QTest::newRow("a line feed on one stream does not end the other's line")
            << QByteArrayList{"o:a", "e:\n", "o:b\r\n"} << "ab\n"
            << "oo|";
        QTest::newRow("erasing a line erases the stream's own")
            << QByteArrayList{"o:keep", "e:50%", "e:\r\x1b[K", "o:!\r\n", "e:done\n"} << "keep!\ndone" << "ooooo|eeee";
    }

    void shownAsATerminalShowsIt()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(QString, shown);
        QFETCH(QString, marks);
        TOutputText text;
        Feed(text, reads);
        text.Finish();
        QCOMPARE(text.PlainText(), shown);
        QCOMPARE(Marks(text), marks);
    }

    // The view rewrites only the lines the model says may still change: the terminal's rows and
    // the line standard error is writing.
    void openLinesAreTheOnesStillBeingWritten()
    {
        TOutputText text;
        Feed(text, {"o:first\r\n", "o:progress", "e:one\n", "e:two"});
        QCOMPARE(text.OpenLines(), (std::vector<qint64>{0, 1, 3}));
        for (int row = 0; row < TOutputText::kDefaultRows; ++row)
            Feed(text, {"o:\r\nmore"});
        std::vector<qint64> open = text.OpenLines();
        QCOMPARE(open.size(), size_t(TOutputText::kDefaultRows) + 1);
        QVERIFY(std::find(open.begin(), open.end(), 1) == open.end()); // scrolled off: history
        text.Finish();
        QVERIFY(text.OpenLines().empty());
        QCOMPARE(text.Line(1).Text, QStringLiteral("progress"));
    }

    // Colours (16, 256 and true colour), bold, underline and reverse as stretches of the line.
    void stylesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<TStyleSpan>("span");
        const auto style = [](std::uint32_t foreground, std::uint32_t background, std::uint8_t flags) {
            return TCellStyle{foreground, background, flags};
        };
        QTest::newRow("bold red, then plain") << QByteArray("\x1b[1;31mred\x1b[0m plain") << "red plain"
                                              << TStyleSpan{0, 3, style(TCellStyle::kIndexed | 1, 0, TCellStyle::Bold)};
        QTest::newRow("bright colour") << QByteArray("ab\x1b[92mcd") << "abcd"
                                       << TStyleSpan{2, 2, style(TCellStyle::kIndexed | 10, 0, 0)};
        QTest::newRow("256 colours") << QByteArray("\x1b[38;5;202mX\x1b[39mY") << "XY"
                                     << TStyleSpan{0, 1, style(TCellStyle::kIndexed | 202, 0, 0)};
        QTest::newRow("true colour") << QByteArray("\x1b[38;2;1;2;3mX") << "X"
                                     << TStyleSpan{0, 1, style(TCellStyle::kRgb | 0x010203, 0, 0)};
        QTest::newRow("background shows on blanks")
            << QByteArray("\x1b[44m  \x1b[m") << "  " << TStyleSpan{0, 2, style(0, TCellStyle::kIndexed | 4, 0)};
        QTest::newRow("underline") << QByteArray("a\x1b[4mb\x1b[24mc") << "abc"
                                   << TStyleSpan{1, 1, style(0, 0, TCellStyle::Underline)};
        QTest::newRow("reverse") << QByteArray("\x1b[7mR") << "R" << TStyleSpan{0, 1, style(0, 0, TCellStyle::Reverse)};
        QTest::newRow("wide character's span counts its one character")
            << QByteArray("\x1b[31m\xe4\xb8\xad\x1b[mx") << QStringLiteral("中x")
            << TStyleSpan{0, 1, style(TCellStyle::kIndexed | 1, 0, 0)};
    }

    void stylesAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(TStyleSpan, span);
        TOutputText text;
        text.Append(TOutputText::Output, bytes);
        text.Finish();
        QCOMPARE(text.Line(0).Text, shown);
        QCOMPARE(text.Line(0).Spans.size(), size_t(1));
        QVERIFY(text.Line(0).Spans[0] == span);
    }

    // The terminal takes two ways to the same screen: text going on at a row's end (the common
    // case, a cell added) and text written over what a row holds; a scroll of the whole screen
    // (the rows turn like a ring) and of a region at its top (the rows move). Both give the same
    // lines, characters and styles.
    void sameLinesEitherWay_data()
    {
        QTest::addColumn<QByteArray>("oneWay");
        QTest::addColumn<QByteArray>("otherWay");
        const auto overwritten = [](const QByteArray& bytes) { return bytes + "\x1b[H\x1b[m" + bytes; };
        const QList<std::pair<const char*, QByteArray>> rows{
            {"plain text", "plain text, then more"},
            {"colours and attributes", "\x1b[1;31mred\x1b[0m \x1b[4;44mblue\x1b[m \x1b[38;2;1;2;3mrgb"},
            {"wide characters", "a\xe4\xb8\xad\xe6\x96\x87"
                                "b"},
            {"combining character", "e\xcc\x81!"},
            {"tab", "a\tb"},
            {"line wrapped at the terminal's width", QByteArray(85, 'x') + "\x1b[32m" + QByteArray(90, 'y')},
        };
        for (const auto& [name, bytes] : rows)
            QTest::newRow(name) << bytes << overwritten(bytes);
        QByteArray lines;
        for (int line = 1; line <= 40; ++line)
            lines += "\x1b[3" + QByteArray::number(line % 8) + "mline " + QByteArray::number(line) + "\r\n";
        QTest::newRow("scrolled off the whole screen and off a region at the top") << lines << "\x1b[1;10r" + lines;
    }

    void sameLinesEitherWay()
    {
        QFETCH(QByteArray, oneWay);
        QFETCH(QByteArray, otherWay);
        TOutputText one;
        TOutputText other;
        one.Append(TOutputText::Output, oneWay);
        other.Append(TOutputText::Output, otherWay);
        one.Finish();
        other.Finish();
        QCOMPARE(other.PlainText(), one.PlainText());
        QCOMPARE(other.EndLine(), one.EndLine());
        for (qint64 index = one.FirstLine(); index < one.EndLine(); ++index)
            QVERIFY2(other.Line(index).Spans == one.Line(index).Spans, qPrintable(one.Line(index).Text));
    }

    // A smaller terminal keeps the cursor's row: the rows above it that no longer fit scroll off
    // into the history, nothing is lost.
    void shrinkingTheTerminalKeepsEveryLine()
    {
        TOutputText text;
        for (int row = 0; row < 10; ++row)
            text.Append(TOutputText::Output, QByteArray::number(row) + "\r\n");
        text.SetTerminalSize(40, 4);
        text.Append(TOutputText::Output, "\x1b[Alast");
        text.Finish();
        QCOMPARE(text.PlainText(), QStringLiteral("0\n1\n2\n3\n4\n5\n6\n7\n8\nlast"));
    }

    // The percentage on a line rewritten in place drives the progress bar; one on a line written
    // once never does.
    void progressOfALineRewrittenInPlace_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<double>("progress"); // -1: none
        QTest::newRow("carriage return") << QByteArrayList{"o:  5%\r", "o: 45%"} << 45.0;
        QTest::newRow("decimal percentage") << QByteArrayList{"o:[##  ] 45.3% eta 3s\r[### ] 60.5% eta 2s"} << 60.5;
        QTest::newRow("space before the sign") << QByteArrayList{"o:a 1 %\ra 12 %"} << 12.0;
        QTest::newRow("erase and rewrite") << QByteArrayList{"o:10%", "o:\r\x1b[K20%"} << 20.0;
        QTest::newRow("cursor moved back up") << QByteArrayList{"o:a 10%\r\nb\r\n", "o:\x1b[2A\ra 70%"} << 70.0;
        QTest::newRow("plain line holding a percentage") << QByteArrayList{"o:100% done\r\nnext 50%\r\n"} << -1.0;
        QTest::newRow("rewritten line without one") << QByteArrayList{"o:40%\r", "o:done \r"} << -1.0;
        QTest::newRow("over a hundred is no percentage") << QByteArrayList{"o:x\r", "o:150%"} << -1.0;
        QTest::newRow("on standard error no terminal rewrites") << QByteArrayList{"e:10%\r", "e:20%\r"} << -1.0;
    }

    void progressOfALineRewrittenInPlace()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(double, progress);
        TOutputText text;
        Feed(text, reads);
        if (progress < 0)
            QVERIFY(!text.Progress());
        else
            QCOMPARE(text.Progress().value_or(-1), progress);
    }

    void overlongErrorLineGoesOnInTheNext()
    {
        TOutputText text;
        text.Append(TOutputText::Errors, QByteArray(TOutputText::kMaxLineLength + 5, 'x'));
        QCOMPARE(text.EndLine() - text.FirstLine(), 2);
        QCOMPARE(text.Line(0).Text.size(), TOutputText::kMaxLineLength);
        QCOMPARE(text.Line(1).Text, QString(5, u'x'));
    }

    // 100 MB as a command writes it, in reads of 64 KB: many short lines, or one line without
    // end, from one stream or from both by turns.
    void keepsTheLastPartWithinItsBudget_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<bool>("bothStreams");
        QTest::newRow("short lines, as yes writes them") << QByteArray("y\r\n") << false;
        QTest::newRow("no line feed at all, as from /dev/zero") << QByteArray("z") << false;
        QTest::newRow("base64 lines") << QByteArray("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=\r\n") << false;
        QTest::newRow("both streams without a line feed") << QByteArray("z") << true;
        QTest::newRow("short lines on both streams") << QByteArray("y\r\n") << true;
    }

    void keepsTheLastPartWithinItsBudget()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(bool, bothStreams);
        constexpr qsizetype kChunk = 64 * 1024;
        constexpr qsizetype kTotal = 100 * 1024 * 1024;
        const QByteArray chunk = pattern.repeated(kChunk / pattern.size());
        TOutputText text;
        TOutputText::TStream stream = TOutputText::Output;
        for (qsizetype fed = 0; fed < kTotal; fed += chunk.size()) {
            text.Append(stream, chunk);
            QVERIFY(text.Size() <= TOutputText::kDefaultBudget);
            if (bothStreams)
                stream = stream == TOutputText::Output ? TOutputText::Errors : TOutputText::Output;
        }
        text.Append(TOutputText::Output, "\r\n");
        text.Append(TOutputText::Errors, "\n");
        text.Append(stream, "last\r\n");
        text.Finish();
        QVERIFY(text.Dropped());
        QVERIFY(text.Size() > TOutputText::kDefaultBudget / 2);
        QCOMPARE(text.Line(text.EndLine() - 1).Text, QStringLiteral("last"));
    }
};

QTEST_MAIN(TestOutputText)
#include "tst_outputtext.moc"
