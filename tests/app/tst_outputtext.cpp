// The output model: bytes of two streams as a terminal shows them, each stream on lines of its
// own, and the bound on what it keeps.

#include "OutputTestKit.h"

#include "app/output/OutputText.h"

#include <QTest>

class TestOutputText : public QObject {
    Q_OBJECT

private slots:
    // Each row feeds its reads in order and then compares the shown text and marks after Finish. A
    // read's prefix picks the stream: "o:" is standard output and "e:" is standard error. The
    // marks give one letter per shown character, o or e, with a bar between lines.
    void shownAsATerminalShowsIt_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("marks");

        // The lead byte \xc3 ends the first read and waits for its continuation byte \xa9 in the
        // next read. Together they form é, so the text is "hé!" with three marks.
        QTest::newRow("two-byte sequence split between reads is joined")
            << QByteArrayList{"o:h\xc3", "o:\xa9!"} << QStringLiteral("hé!") << "ooo";
        QTest::newRow("four-byte sequence split over three reads is joined")
            << QByteArrayList{"o:\xf0\x9f", "o:\x98", "o:\x80"} << QStringLiteral("😀") << "oo";
        QTest::newRow("invalid byte becomes a replacement character") << QByteArrayList{"o:a\xff"
                                                                                        "b"}
                                                                      << QStringLiteral("a\uFFFDb") << "ooo";
        QTest::newRow("sequence cut off at the end becomes a replacement character")
            << QByteArrayList{"o:ab\xe2\x82"} << QStringLiteral("ab\uFFFD") << "ooo";
        // The \xc3 held back for output is not completed by the x on errors. Error's x therefore
        // forms its own line first. Output's é follows once output's own \xa9 arrives.
        QTest::newRow("half a sequence on one stream is not completed by the other")
            << QByteArrayList{"o:\xc3", "e:x", "o:\xa9"} << QStringLiteral("x\né") << "e|o";
        // Each \r returns output's column to 0, so "20%" covers "10%" and then "100%" covers
        // "20%". The line feed ends that line, and "done" starts the next one.
        QTest::newRow("carriage return lets progress overwrite the line")
            << QByteArrayList{"o:10%\r", "o:20%\r", "o:100%\ndone"} << "100%\ndone" << "oooo|oooo";
        // A carriage return only moves the column. "XY" replaces the first two characters, and
        // "cdef" stays.
        QTest::newRow("shorter text after a carriage return keeps the rest")
            << QByteArrayList{"o:abcdef\rXY"} << "XYcdef" << "oooooo";
        QTest::newRow("carriage return and line feed end the line")
            << QByteArrayList{"o:a\r\nb\r\n"} << "a\nb" << "o|o";
        QTest::newRow("empty lines are kept") << QByteArrayList{"o:a\n\n\nb"} << "a\n\n\nb" << "o|||o";
        QTest::newRow("erase to the end of the line after a carriage return")
            << QByteArrayList{"o:100%\r\x1b[K5%"} << "5%" << "oo";
        // After "abc" the column is 3. The erase blanks the line but leaves the column at 3, so
        // "d" lands after three spaces. The spaces count as output in the marks.
        QTest::newRow("erase the whole line keeps the column") << QByteArrayList{"o:abc\x1b[2Kd"} << "   d" << "oooo";
        QTest::newRow("colour sequences are taken out")
            << QByteArrayList{"o:\x1b[1;31mred\x1b[0m plain\x1b[m"} << "red plain" << "ooooooooo";
        QTest::newRow("escape sequence split between reads is taken out")
            << QByteArrayList{"o:a\x1b", "o:[3", "o:1mb"} << "ab" << "oo";
        QTest::newRow("escape sequence of one stream is not ended by the other")
            << QByteArrayList{"o:\x1b[3", "e:x", "o:1my"} << "x\ny" << "e|o";
        QTest::newRow("window title ended by BEL is taken out")
            << QByteArrayList{"o:\x1b]0;my title\x07text"} << "text" << "oooo";
        QTest::newRow("hyperlink ended by ESC backslash is taken out")
            << QByteArrayList{"o:\x1b]8;;http://x/\x1b\\link\x1b]8;;\x1b\\"} << "link" << "oooo";
        QTest::newRow("character set selection is taken out") << QByteArrayList{"o:\x1b(Bab"} << "ab" << "oo";
        // The unfinished sequence is dropped at the line feed, but the line feed itself still
        // acts. That leaves an empty first line and then "ab".
        QTest::newRow("control sequence broken by a line feed ends there")
            << QByteArrayList{"o:\x1b[12\nab"} << "\nab" << "|oo";
        // 0x01 and 0x7f are shown as U+2401 and U+2421, one mark each.
        QTest::newRow("other control characters are shown as their pictures")
            << QByteArrayList{"o:a\x01"
                              "b\x7f"}
            << QStringLiteral("a\u2401b\u2421") << "oooo";
        QTest::newRow("bell is silent") << QByteArrayList{"o:a\x07"
                                                          "b"}
                                        << "ab" << "oo";
        QTest::newRow("backspace steps back over a character") << QByteArrayList{"o:ab\bc"} << "ac" << "oo";
        QTest::newRow("tab is kept") << QByteArrayList{"o:a\tb"} << "a\tb" << "ooo";

        // Each stream writes lines of its own, at a column of its own.
        QTest::newRow("lines of both streams in arrival order")
            << QByteArrayList{"o:out\n", "e:err\n", "o:out2\n"} << "out\nerr\nout2" << "ooo|eee|oooo";
        // The error line is added below output's open progress line. The next \r then rewrites
        // output's line, not the error.
        QTest::newRow("an error after a progress line does not overwrite it")
            << QByteArrayList{"o:progress 10%\r", "e:an error line\n", "o:progress 50%\r"}
            << "progress 50%\nan error line" << "oooooooooooo|eeeeeeeeeeeee";
        // Output's line stays open at the top while error lines gather below it. The line after
        // output's line feed comes after those errors.
        QTest::newRow("progress goes on in its line above the errors that came since")
            << QByteArrayList{"o:10%\r", "e:one\n", "o:20%\r", "e:two\n", "o:100%\n", "o:done\n"}
            << "100%\none\ntwo\ndone" << "oooo|eee|eee|oooo";
        // Each stream keeps its own open line and column. "def" goes on after "abc", and "3" goes
        // on after "12".
        QTest::newRow("a line of either stream goes on where that stream left it")
            << QByteArrayList{"o:abc", "e:12", "o:def\n", "e:3\n"} << "abcdef\n123" << "oooooo|eee";
        QTest::newRow("a line feed on one stream does not end the other's line")
            << QByteArrayList{"o:a", "e:\n", "o:b\n"} << "ab\n"
            << "oo|";
        // The erase on errors blanks the errors line and leaves output's "keep" untouched.
        QTest::newRow("erasing a line erases the stream's own")
            << QByteArrayList{"o:keep", "e:50%", "e:\r\x1b[K", "o:!\n", "e:done\n"} << "keep!\ndone" << "ooooo|eeee";
    }

    // Finish runs before comparing, so text still held back at the end is flushed as in the
    // cut-off sequence row.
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

    // The view rewrites only the lines the model says may still change.
    void openLinesAreTheOnesStillBeingWritten()
    {
        TOutputText text;
        Feed(text, {"o:first\n", "o:progress", "e:one\n", "e:two"});
        QCOMPARE(text.OpenLines(), (std::vector<qint64>{1, 3}));
        Feed(text, {"o:\n"});
        QCOMPARE(text.OpenLines(), std::vector<qint64>{3});
        // Finish closes every open line.
        text.Finish();
        QVERIFY(text.OpenLines().empty());
    }

    void overlongLineGoesOnInTheNext()
    {
        TOutputText text;
        // With five bytes over the limit, the first line holds kMaxLineLength characters and the
        // rest goes on in a second line.
        text.Append(TOutputText::Output, QByteArray(TOutputText::kMaxLineLength + 5, 'x'));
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
        QTest::newRow("short lines, as yes writes them") << QByteArray("y\n") << false;
        QTest::newRow("no line feed at all, as from /dev/zero") << QByteArray("z") << false;
        QTest::newRow("base64 lines") << QByteArray("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=\n") << false;
        QTest::newRow("both streams without a line feed") << QByteArray("z") << true;
        QTest::newRow("short lines on both streams") << QByteArray("y\n") << true;
    }

    void keepsTheLastPartWithinItsBudget()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(bool, bothStreams);
        constexpr qsizetype kChunk = 64 * 1024;
        constexpr qsizetype kTotal = 100 * 1024 * 1024;
        // The integer division keeps whole patterns only, so a chunk can fall short of 64 KB. For
        // example, the 37-byte base64 line fits 1771 times, which makes 65527 bytes.
        const QByteArray chunk = pattern.repeated(kChunk / pattern.size());
        TOutputText text;
        TOutputText::TStream stream = TOutputText::Output;
        for (qsizetype fed = 0; fed < kTotal; fed += chunk.size()) {
            text.Append(stream, chunk);
            // The bound must hold after every read, not only at the end.
            QVERIFY(text.Size() <= TOutputText::kDefaultBudget);
            // In the both-streams rows the stream alternates every chunk, so each stream keeps an
            // open line of its own.
            if (bothStreams)
                stream = stream == TOutputText::Output ? TOutputText::Errors : TOutputText::Output;
        }
        // Line feeds on both streams end any open lines. This makes "last" start a line of its
        // own, which is then the newest line.
        text.Append(TOutputText::Output, "\n");
        text.Append(TOutputText::Errors, "\n");
        text.Append(stream, "last\n");
        QVERIFY(text.Dropped());
        // Dropping from the top still leaves more than half the budget in use. It does not empty
        // the text.
        QVERIFY(text.Size() > TOutputText::kDefaultBudget / 2);
        QCOMPARE(text.Line(text.EndLine() - 1).Text, QStringLiteral("last"));
    }
};

QTEST_MAIN(TestOutputText)
#include "tst_outputtext.moc"
