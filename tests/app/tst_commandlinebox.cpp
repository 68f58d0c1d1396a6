// The box that shows the command line: it stays on the screen however long the line, the line
// wraps at blanks only and scrolls inside it, can be selected and copied, and Enter and Escape
// close it.

#include "ActiveWindow.h"
#include "app/CommandLineBox.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

namespace {

// The lines the box shows, as laid out, with the characters that steer the breaks left out.
QStringList ShownLines(const QPlainTextEdit* view)
{
    QStringList lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
        }
    }
    return lines;
}

void ShowActive(QDialog& box)
{
    box.show();
    QVERIFY(ActivateAndWait(&box));
}

} // namespace

class TestCommandLineBox : public QObject {
    Q_OBJECT

private slots:
    // The whole line is in the box; its title is the line's start, cut to 80 characters.
    void staysOnTheScreenAndWraps_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<QString>("title");

        QTest::newRow("short line") << "ls -l \"a b\"" << false << "ls -l \"a b\"";
        QTest::newRow("long line with blanks") << QString("grep -e pattern ").repeated(2000) << true
                                               << QString("grep -e pattern ").repeated(5).left(79) + u'\u2026';
        QTest::newRow("long line without a blank") << QString(30000, 'x') << true << QString(79, 'x') + u'\u2026';
        QTest::newRow("a character outside the basic plane is not cut in half")
            << QString(78, 'x') + QStringLiteral("😀😀") << false << QString(78, 'x') + u'\u2026';
    }

    void staysOnTheScreenAndWraps()
    {
        QFETCH(QString, line);
        QFETCH(bool, scrolls);
        QFETCH(QString, title);
        TCommandLineBox box(line, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
        QCOMPARE(box.Text(), line);
        QCOMPARE(box.windowHandle()->title(), title);
        const QPlainTextEdit* text = box.TextView();
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(text->verticalScrollBar()->maximum() > 0, scrolls);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(text->isReadOnly());
    }

    void linesBreakOnlyAtBlanks_data()
    {
        QTest::addColumn<QString>("line");

        QTest::newRow("option with a hyphen is not split")
            << QString("ffmpeg -i in.mp4 -c:v libx264 -preset slow -crf 22 -x264-params ref=4 ").repeated(60);
        QTest::newRow("path is not split at its slashes")
            << QString("cp /usr/share/doc/cmdform/examples/grep.cmdform ~/.local/share/templates/ ").repeated(60);
        QTest::newRow("value with commas, equal signs and quotes is not split")
            << QString("--filter=\"scale=1280:-2,fps=30\" --set=a,b;c?d!e ").repeated(60);
    }

    // A break inside "-preset" shows "-" at the end of one line and "preset" on the next, which
    // reads as two arguments.
    void linesBreakOnlyAtBlanks()
    {
        QFETCH(QString, line);
        TCommandLineBox box(line, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList lines = ShownLines(box.TextView());
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), line);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith(u' '), qPrintable(lines[i] + "|" + lines[i + 1]));
        QCOMPARE(box.TextView()->horizontalScrollBar()->maximum(), 0);
    }

    // A word longer than the line has no blank to break at: it wraps anywhere, never sideways.
    void wordLongerThanTheLineWrapsAnywhere()
    {
        const QString line = "echo " + QString("--option-").repeated(300) + " done";
        TCommandLineBox box(line, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList lines = ShownLines(box.TextView());
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.join(QString()), line);
        QCOMPARE(box.TextView()->horizontalScrollBar()->maximum(), 0);
    }

    void keysSelectAndCopyTheCommandLine_data()
    {
        QTest::addColumn<QString>("line");

        QTest::newRow("short line") << QString("ls -l \"a b\"");
        QTest::newRow("long line that wraps") << QString("ffmpeg -i in.mp4 -preset slow /tmp/a-b/c ").repeated(300);
        QTest::newRow("word joiner of the command line itself is kept")
            << QStringView(u"echo a\u2060b -x /y-z").toString();
        QTest::newRow("line feeds, tabs and no-break spaces")
            << QStringView(u"printf 'a\nb'\n-x\t-y\u00a0-z").toString();
    }

    // Ctrl+A then Ctrl+C puts the command line on the clipboard exactly; so does a selection
    // of a part, which also goes to the selection that a middle click pastes.
    void keysSelectAndCopyTheCommandLine()
    {
        QFETCH(QString, line);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        TCommandLineBox box(line, nullptr);
        ShowActive(box);
        QPlainTextEdit* view = box.TextView();
        QCOMPARE(QApplication::focusWidget(), view);

        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), line);

        // From the start to the end of the second word, selected with the keyboard.
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QString part = clipboard->text();
        QVERIFY(!part.isEmpty());
        QVERIFY2(line.startsWith(part), qPrintable(part));
        if (clipboard->supportsSelection())
            QCOMPARE(clipboard->text(QClipboard::Selection), part);
    }

    // Alt+C copies the line as a shell takes it and leaves the box open; Enter still closes it.
    void copiesTheShellCommand()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        const QString shell = "ls 'Q&A \"draft\".md'";
        TCommandLineBox box("ls \"Q&A \"\"draft\"\".md\"", nullptr, shell);
        ShowActive(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        // A button answers its mnemonic with a click a moment later.
        QTRY_COMPARE(clipboard->text(), shell);
        QVERIFY(box.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(box.result(), int(QDialog::Accepted));

        TCommandLineBox without("ls", nullptr);
        const QList<QPushButton*> buttons = without.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
    }

    void titleShowsBracketStarAsWritten()
    {
        TCommandLineBox box("echo [*] [*][*]", nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowHandle()->title(), QString("echo [*] [*][*]"));
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");

        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    // The focus starts in the text, where the keys that select it are; Enter and Escape pass
    // through to the box.
    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        TCommandLineBox box(QString("make ").repeated(5000), nullptr);
        box.show();
        QVERIFY(ActivateAndWait(&box));
        QCOMPARE(QApplication::focusWidget(), box.TextView());
        QTest::keyClick(box.TextView(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box.TextView(), Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(box.TextView()->textCursor().hasSelection());
        QTest::keyClick(box.TextView(), Qt::Key(key));
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), result);
    }
};

QTEST_MAIN(TestCommandLineBox)
#include "tst_commandlinebox.moc"
