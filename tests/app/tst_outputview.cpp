// The view of the output model: it mirrors the text in batches, follows the end unless the user
// scrolled away, keeps the reader's place, wraps long lines unless told not to, and marks
// standard error by a bar and a colour that stay readable on a light and a dark palette.

#include "OutputTestKit.h"

#include "app/output/OutputColours.h"
#include "app/output/OutputText.h"
#include "app/output/OutputView.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <limits>

namespace {

constexpr qint64 kAll = std::numeric_limits<qint64>::max();

// What the view shows, as Marks(text) gives it for the model: characters drawn in a colour of
// their own are errors.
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

QString TopLineText(const TOutputView& view)
{
    return view.cursorForPosition(QPoint(1, 1)).block().text();
}

// A view on the screen, narrower than most lines here and lower than fifty of them.
struct TShownView {
    TShownView()
    {
        View.resize(400, 240);
        View.show();
    }
    // As the window does: a batch of lines, then the turn of the event loop that lays them out.
    TOutputView::TProgress Sync(const TOutputText& text, qint64 maxLines = kAll)
    {
        const TOutputView::TProgress progress = View.Sync(text, maxLines);
        QCoreApplication::processEvents();
        return progress;
    }
    TOutputView View;
};

QPalette Palette(const QColor& base, const QColor& text, const QColor& window)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

QColor ErrorTextColour(const TOutputView& view, int line)
{
    return view.document()->findBlockByNumber(line).begin().fragment().charFormat().foreground().color();
}

// The colour in the margin beside a line: the bar lies a few pixels left of the text.
QColor MarginColour(const TOutputView& view, const QImage& image, int line)
{
    const QRect cursor = view.cursorRect(QTextCursor(view.document()->findBlockByNumber(line)));
    return image.pixelColor(view.viewport()->x() - 4, view.viewport()->y() + cursor.center().y());
}

} // namespace

class TestOutputView : public QObject {
    Q_OBJECT

private slots:
    // The view mirrors the text by applying differences; whatever arrived in between, including
    // lines still being written, lines dropped at the top and more lines than one call adds, it
    // must end up reading the same as the text, in the same colours.
    void showsWhatTheTextHolds_data()
    {
        QTest::addColumn<qsizetype>("budget");
        QTest::addColumn<qint64>("linesPerSync");
        QTest::addColumn<QByteArrayList>("reads");
        QTest::newRow("lines in pieces") << qsizetype(1 << 20) << kAll
                                         << QByteArrayList{"o:ab", "o:c\nde", "e:f\n", "o:g"};
        QTest::newRow("progress overwriting the line being shown")
            << qsizetype(1 << 20) << kAll << QByteArrayList{"o:1%", "o:\r2%", "o:\r\x1b[K3", "o:\n"};
        QTest::newRow("progress above errors that arrive meanwhile")
            << qsizetype(1 << 20) << kAll
            << QByteArrayList{"o:10%\r", "e:one\n", "o:50%\r", "e:two\n", "e:thr", "o:100%\n", "e:ee\n", "o:done"};
        QTest::newRow("lines dropped at the top while the view is behind")
            << qsizetype(700) << kAll
            << QByteArrayList{"o:one\ntwo\n", "o:three\nfour\nfive\nsix\n", "e:seven", "o:\n8\n9"};
        QTest::newRow("everything shown dropped at once")
            << qsizetype(500) << kAll << QByteArrayList{"o:a\nb", "o:\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"};
        QTest::newRow("a line being written dropped at the top")
            << qsizetype(700) << kAll << QByteArrayList{"o:open", "e:1\n2\n3\n", "e:4\n5\n6\n", "o:more\n"};
        QTest::newRow("more than one call adds: the newest first, older ones above later")
            << qsizetype(1 << 20) << qint64(2) << QByteArrayList{"o:1\n2\n3\n4\n5\n6\n7", "e:\n8\n9", "o:\n10"};
        QTest::newRow("older lines dropped while they are still being added above")
            << qsizetype(1100) << qint64(2) << QByteArrayList{"o:a\nb\nc\nd\ne", "e:\nf\rg\n", "o:h\ni", "o:\nj\nk\nl"};
        QTest::newRow("both streams on progress lines while the view skips ahead")
            << qsizetype(1 << 20) << qint64(1)
            << QByteArrayList{"o:1\n2\n3\n4\n", "e:50%", "o:\r6", "e:\n7\n", "o:8\r", "e:9\n"};
    }

    void showsWhatTheTextHolds()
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
        text.Finish();
        // Each call adds a line at least: the view has caught up within as many calls as there are lines.
        for (qint64 left = text.EndLine() - text.FirstLine();
             view.Sync(text, linesPerSync) != TOutputView::TProgress::Complete; --left)
            QVERIFY(left > 0);
        QCOMPARE(view.toPlainText(), text.PlainText());
        QCOMPARE(Marks(view), Marks(text));
    }

    // A view at the end stays there whatever comes: a line wider than the view (which brings up
    // the horizontal scroll bar when lines do not wrap), a line that wraps into many, the end of
    // the command, a narrower view. It once stopped at line 37 of 51 when line 31 was wider
    // than the view.
    void followsTheEnd_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QByteArrayList>("lines");
        QByteArrayList wideInTheMiddle;
        for (int i = 1; i <= 51; ++i)
            wideInTheMiddle << (i == 31 ? QByteArray(110, 'w') : "line " + QByteArray::number(i));
        QByteArrayList longLines;
        for (int i = 1; i <= 20; ++i)
            longLines << QByteArray("convert: attribute not allowed by policy ").repeated(i % 4 + 1);
        QByteArrayList wideAtTheEnd = wideInTheMiddle.mid(0, 30);
        wideAtTheEnd << QByteArray(110, 'w');
        QTest::newRow("a wide line, lines not wrapped") << false << wideInTheMiddle;
        QTest::newRow("a wide line last, lines not wrapped") << false << wideAtTheEnd;
        QTest::newRow("a wide line, lines wrapped") << true << wideInTheMiddle;
        QTest::newRow("long lines wrapped into several") << true << longLines;
        QTest::newRow("long lines not wrapped") << false << longLines;
    }

    void followsTheEnd()
    {
        QFETCH(bool, wrap);
        QFETCH(QByteArrayList, lines);
        TShownView shown;
        shown.View.WrapAction()->setChecked(wrap);
        TOutputText text;
        for (const QByteArray& line : lines) {
            text.Append(TOutputText::Output, line + '\n');
            shown.Sync(text);
            QVERIFY2(EndInSight(shown.View), qPrintable("after " + QString::fromLatin1(line)));
        }
        text.Append(TOutputText::Errors, "the end");
        text.Finish();
        shown.Sync(text);
        QVERIFY(EndInSight(shown.View));
        QVERIFY(shown.View.FollowsEnd());

        // Also when the view changes between two updates.
        shown.View.resize(300, 200);
        QCoreApplication::processEvents();
        QVERIFY(EndInSight(shown.View));
        shown.View.WrapAction()->toggle();
        QCoreApplication::processEvents();
        QVERIFY(EndInSight(shown.View));
    }

    // Scrolled up, the user keeps reading the same line while lines come below, while the
    // older lines of a flood fill in above, and while lines are dropped above it; scrolled
    // back to the end, the view follows again.
    void keepsTheReadersPlace()
    {
        TShownView shown;
        TOutputText text(512 * 1024);
        for (int i = 0; i < 3000; ++i)
            text.Append(TOutputText::Output, "line " + QByteArray::number(i) + '\n');
        QCOMPARE(shown.Sync(text, 1000), TOutputView::TProgress::SkippedAhead);
        shown.View.verticalScrollBar()->setValue(100);
        QVERIFY(!shown.View.FollowsEnd());
        const QString reading = TopLineText(shown.View);

        while (shown.Sync(text, 100) != TOutputView::TProgress::Complete)
            QCOMPARE(TopLineText(shown.View), reading);
        QVERIFY(shown.View.document()->blockCount() > 1000);
        for (int i = 0; i < 1000; ++i) {
            text.Append(TOutputText::Errors, "more " + QByteArray::number(i) + '\n');
            if (i % 10 == 0) {
                shown.Sync(text);
                QCOMPARE(TopLineText(shown.View), reading);
            }
        }
        QVERIFY(text.FirstLine() > 0);

        shown.View.verticalScrollBar()->setValue(shown.View.verticalScrollBar()->maximum());
        QVERIFY(shown.View.FollowsEnd());
        text.Append(TOutputText::Output, "newest\n");
        shown.Sync(text);
        QVERIFY(EndInSight(shown.View));
    }

    // As in a terminal, a long line goes on below; "Wrap lines" turned off, it runs on to the
    // right and the view scrolls sideways.
    void wrapsLongLinesUntilTurnedOff()
    {
        TShownView shown;
        TOutputText text;
        text.Append(TOutputText::Errors, QByteArray("magick: attribute not allowed by security policy ").repeated(6));
        shown.Sync(text);
        const QTextBlock line = shown.View.document()->firstBlock();
        QVERIFY(shown.View.WrapAction()->isChecked());
        QVERIFY(line.layout()->lineCount() > 1);
        QCOMPARE(shown.View.horizontalScrollBar()->maximum(), 0);

        shown.View.WrapAction()->setChecked(false);
        QCoreApplication::processEvents();
        QCOMPARE(line.layout()->lineCount(), 1);
        QVERIFY(shown.View.horizontalScrollBar()->maximum() > 0);
    }

    // Standard error is set apart quietly, by a bar beside its lines and a colour of its own,
    // both taken from the palette: readable on a light and a dark one, and changed with it.
    void marksErrorsQuietlyAndReadably_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QPalette>("switchedTo");
        const QPalette light = Palette(Qt::white, Qt::black, QColor(0xef, 0xef, 0xef));
        const QPalette dark = Palette(QColor(0x1e, 0x1e, 0x1e), QColor(0xdc, 0xdc, 0xdc), QColor(0x2d, 0x2d, 0x2d));
        const QPalette tinted = Palette(QColor(0xfd, 0xf6, 0xe3), QColor(0x65, 0x7b, 0x83), QColor(0xee, 0xe8, 0xd5));
        QTest::newRow("light, then dark") << light << dark;
        QTest::newRow("dark, then light") << dark << light;
        QTest::newRow("a tinted light palette") << tinted << dark;
    }

    void marksErrorsQuietlyAndReadably()
    {
        QFETCH(QPalette, palette);
        QFETCH(QPalette, switchedTo);
        for (const QPalette& each : {palette, switchedTo}) {
            const TOutputColours colours = OutputColours(each);
            QVERIFY(ContrastRatio(colours.ErrorText, each.color(QPalette::Base)) >= 4.5);
            QVERIFY(ContrastRatio(colours.ErrorMark, each.color(QPalette::Base)) >= 3.0);
            QVERIFY(ContrastRatio(colours.FailedStatus, each.color(QPalette::Window)) >= 4.5);
            QVERIFY(colours.ErrorText != each.color(QPalette::Text));
        }

        TShownView shown;
        shown.View.setPalette(palette);
        TOutputText text;
        Feed(text, {"o:out\n", "e:err\n", "o:out2\n", "e:err2"});
        shown.Sync(text);
        for (const QPalette& now : {palette, switchedTo}) {
            shown.View.setPalette(now);
            const QColor mark = OutputColours(now).ErrorMark;
            const QImage image = shown.View.grab().toImage();
            for (int line : {0, 2}) {
                QVERIFY(!TOutputView::IsErrorLine(shown.View.document()->findBlockByNumber(line)));
                QVERIFY(MarginColour(shown.View, image, line) != mark);
            }
            for (int line : {1, 3}) {
                QVERIFY(TOutputView::IsErrorLine(shown.View.document()->findBlockByNumber(line)));
                QCOMPARE(MarginColour(shown.View, image, line), mark);
                QCOMPARE(ErrorTextColour(shown.View, line), OutputColours(now).ErrorText);
            }
        }
    }
};

QTEST_MAIN(TestOutputView)
#include "tst_outputview.moc"
