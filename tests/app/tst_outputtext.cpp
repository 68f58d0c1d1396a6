// The output model: bytes of two streams as a terminal shows them, and the bound on what it keeps.

#include "app/OutputText.h"
#include "app/OutputView.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <limits>

namespace {

// A read is written "o:bytes" or "e:bytes" (standard output or standard error).
void Feed(TOutputText& text, const QByteArrayList& reads)
{
    for (const QByteArray& read : reads)
        text.Append(read.startsWith("e:") ? TOutputText::Errors : TOutputText::Output, read.mid(2));
}

// Which stream wrote each character: "o" or "e" per character, "|" between lines.
QString Marks(const TOutputText& text)
{
    QString marks;
    for (qint64 index = text.FirstLine(); index < text.EndLine(); ++index) {
        if (index != text.FirstLine())
            marks += u'|';
        const TOutputText::TLine& line = text.Line(index);
        for (qsizetype i = 0; i < line.Text.size(); ++i)
            marks += line.StreamAt(i) == TOutputText::Errors ? u'e' : u'o';
    }
    return marks;
}

// The same for what the view shows: characters drawn in a colour of their own are errors.
QString Marks(const TOutputView& view)
{
    QString marks;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        if (block != view.document()->begin())
            marks += u'|';
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const bool coloured = fragment.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush);
            marks += QString(fragment.fragment().length(), coloured ? u'e' : u'o');
        }
    }
    return marks;
}

} // namespace

class TestOutputText : public QObject {
    Q_OBJECT

private slots:
    void shownAsATerminalShowsIt_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("marks");

        QTest::newRow("two-byte sequence split between reads is joined")
            << QByteArrayList{"o:h\xc3", "o:\xa9!"} << QStringLiteral("hé!") << "ooo";
        QTest::newRow("four-byte sequence split over three reads is joined")
            << QByteArrayList{"o:\xf0\x9f", "o:\x98", "o:\x80"} << QStringLiteral("😀") << "oo";
        QTest::newRow("invalid byte becomes a replacement character")
            << QByteArrayList{"o:a\xff" "b"} << QStringLiteral("a\uFFFDb") << "ooo";
        QTest::newRow("sequence cut off at the end becomes a replacement character")
            << QByteArrayList{"o:ab\xe2\x82"} << QStringLiteral("ab\uFFFD") << "ooo";
        QTest::newRow("half a sequence on one stream is not completed by the other")
            << QByteArrayList{"o:\xc3", "e:x", "o:\xa9"} << QStringLiteral("xé") << "eo";
        QTest::newRow("carriage return lets progress overwrite the line")
            << QByteArrayList{"o:10%\r", "o:20%\r", "o:100%\ndone"} << "100%\ndone" << "oooo|oooo";
        QTest::newRow("shorter text after a carriage return keeps the rest")
            << QByteArrayList{"o:abcdef\rXY"} << "XYcdef" << "oooooo";
        QTest::newRow("carriage return and line feed end the line")
            << QByteArrayList{"o:a\r\nb\r\n"} << "a\nb\n" << "o|o|";
        QTest::newRow("erase to the end of the line after a carriage return")
            << QByteArrayList{"o:100%\r\x1b[K5%"} << "5%" << "oo";
        QTest::newRow("erase the whole line keeps the column")
            << QByteArrayList{"o:abc\x1b[2Kd"} << "   d" << "oooo";
        QTest::newRow("colour sequences are taken out")
            << QByteArrayList{"o:\x1b[1;31mred\x1b[0m plain\x1b[m"} << "red plain" << "ooooooooo";
        QTest::newRow("escape sequence split between reads is taken out")
            << QByteArrayList{"o:a\x1b", "o:[3", "o:1mb"} << "ab" << "oo";
        QTest::newRow("escape sequence of one stream is not ended by the other")
            << QByteArrayList{"o:\x1b[3", "e:x", "o:1my"} << "xy" << "eo";
        QTest::newRow("window title ended by BEL is taken out")
            << QByteArrayList{"o:\x1b]0;my title\x07text"} << "text" << "oooo";
        QTest::newRow("hyperlink ended by ESC backslash is taken out")
            << QByteArrayList{"o:\x1b]8;;http://x/\x1b\\link\x1b]8;;\x1b\\"} << "link" << "oooo";
        QTest::newRow("character set selection is taken out")
            << QByteArrayList{"o:\x1b(Bab"} << "ab" << "oo";
        QTest::newRow("control sequence broken by a line feed ends there")
            << QByteArrayList{"o:\x1b[12\nab"} << "\nab" << "|oo";
        QTest::newRow("other control characters are shown as their pictures")
            << QByteArrayList{"o:a\x01" "b\x7f"} << QStringLiteral("a\u2401b\u2421") << "oooo";
        QTest::newRow("bell is silent") << QByteArrayList{"o:a\x07" "b"} << "ab" << "oo";
        QTest::newRow("backspace steps back over a character")
            << QByteArrayList{"o:ab\bc"} << "ac" << "oo";
        QTest::newRow("tab is kept") << QByteArrayList{"o:a\tb"} << "a\tb" << "ooo";
        QTest::newRow("errors keep their mark in arrival order")
            << QByteArrayList{"o:out\n", "e:err\n", "o:out2\n"} << "out\nerr\nout2\n" << "ooo|eee|oooo|";
        QTest::newRow("errors written over output take the characters they cover")
            << QByteArrayList{"o:aaaa\r", "e:bb"} << "bbaa" << "eeoo";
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

    void overlongLineGoesOnInTheNext()
    {
        TOutputText text;
        text.Append(TOutputText::Output, QByteArray(TOutputText::kMaxLineLength + 5, 'x'));
        QCOMPARE(text.EndLine() - text.FirstLine(), 2);
        QCOMPARE(text.Line(0).Text.size(), TOutputText::kMaxLineLength);
        QCOMPARE(text.Line(1).Text, QString(5, u'x'));
    }

    // 100 MB as a command writes it, in reads of 64 KB: many short lines, or one line without end.
    void keepsTheLastPartWithinItsBudget_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::newRow("short lines, as yes writes them") << QByteArray("y\n");
        QTest::newRow("no line feed at all, as from /dev/zero") << QByteArray("z");
        QTest::newRow("base64 lines") << QByteArray("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=\n");
    }

    void keepsTheLastPartWithinItsBudget()
    {
        QFETCH(QByteArray, pattern);
        constexpr qsizetype kChunk = 64 * 1024;
        constexpr qsizetype kTotal = 100 * 1024 * 1024;
        const QByteArray chunk = pattern.repeated(kChunk / pattern.size());
        TOutputText text;
        for (qsizetype fed = 0; fed < kTotal; fed += chunk.size()) {
            text.Append(TOutputText::Output, chunk);
            QVERIFY(text.Size() <= TOutputText::kDefaultBudget);
        }
        text.Append(TOutputText::Output, "last\n");
        QVERIFY(text.Dropped());
        QVERIFY(text.Size() > TOutputText::kDefaultBudget / 2);
        QCOMPARE(text.Line(text.EndLine() - 2).Text.endsWith(u"last"), true);
    }

    // The view mirrors the text by applying differences; whatever arrived in between, including
    // an overwritten last line, lines dropped at the top and more lines than one call adds, it
    // must end up reading the same as the text, in the same colours.
    void viewShowsWhatTheTextHolds_data()
    {
        constexpr qint64 all = std::numeric_limits<qint64>::max();
        QTest::addColumn<qsizetype>("budget");
        QTest::addColumn<qint64>("linesPerSync");
        QTest::addColumn<QByteArrayList>("reads");
        QTest::newRow("lines in pieces") << qsizetype(1 << 20) << all << QByteArrayList{"o:ab", "o:c\nde", "e:f\n", "o:g"};
        QTest::newRow("progress overwriting the line being shown")
            << qsizetype(1 << 20) << all << QByteArrayList{"o:1%", "o:\r2%", "o:\r\x1b[K3", "o:\n"};
        QTest::newRow("lines dropped at the top while the view is behind")
            << qsizetype(400) << all << QByteArrayList{"o:one\ntwo\n", "o:three\nfour\nfive\nsix\n", "e:seven", "o:\n8\n9"};
        QTest::newRow("everything shown dropped at once")
            << qsizetype(300) << all << QByteArrayList{"o:a\nb", "o:\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"};
        QTest::newRow("more than one call adds: the newest first, older ones above later")
            << qsizetype(1 << 20) << qint64(2) << QByteArrayList{"o:1\n2\n3\n4\n5\n6\n7", "e:\n8\n9", "o:\n10"};
        QTest::newRow("older lines dropped while they are still being added above")
            << qsizetype(700) << qint64(2) << QByteArrayList{"o:a\nb\nc\nd\ne", "e:\nf\rg\n", "o:h\ni", "o:\nj\nk\nl"};
        QTest::newRow("both streams on a progress line while the view skips ahead")
            << qsizetype(1 << 20) << qint64(1)
            << QByteArrayList{"o:1\n2\n3\n4\n", "e:50%", "o:\r6", "e:\n7\n", "o:8\r", "e:9\n"};
    }

    void viewShowsWhatTheTextHolds()
    {
        QFETCH(qsizetype, budget);
        QFETCH(qint64, linesPerSync);
        QFETCH(QByteArrayList, reads);
        TOutputText text(budget);
        TOutputView view;
        for (const QByteArray& read : reads) {
            Feed(text, {read});
            if (view.Sync(text, linesPerSync) == TOutputView::TProgress::Complete) {
                QCOMPARE(view.toPlainText(), text.PlainText());
                QCOMPARE(Marks(view), Marks(text));
            }
        }
        // Each call adds a line at least: the view has caught up within as many calls as there are lines.
        for (qint64 left = text.EndLine() - text.FirstLine(); view.Sync(text, linesPerSync) != TOutputView::TProgress::Complete; --left)
            QVERIFY(left > 0);
        QCOMPARE(view.toPlainText(), text.PlainText());
        QCOMPARE(Marks(view), Marks(text));
    }

    void viewColoursErrors()
    {
        TOutputText text;
        Feed(text, {"o:out\n", "e:err\n"});
        TOutputView view;
        view.Sync(text);
        const auto colourOf = [&](int line) {
            QTextCursor cursor(view.document()->findBlockByNumber(line));
            cursor.movePosition(QTextCursor::NextCharacter);
            return cursor.charFormat().foreground().color();
        };
        QVERIFY(colourOf(1) != colourOf(0));
    }
};

QTEST_MAIN(TestOutputText)
#include "tst_outputtext.moc"
