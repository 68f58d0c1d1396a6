// The box that shows the command line: it stays on the screen however long the line, the line
// wraps and scrolls inside it and can be selected, and Enter and Escape close it.

#include "app/CommandLineBox.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

class TestCommandLineBox : public QObject {
    Q_OBJECT

private slots:
    void staysOnTheScreenAndWraps_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("scrolls");

        QTest::newRow("short line") << "ls -l \"a b\"" << false;
        QTest::newRow("long line with blanks") << QString("grep -e pattern ").repeated(2000) << true;
        QTest::newRow("long line without a blank") << QString(30000, 'x') << true;
    }

    void staysOnTheScreenAndWraps()
    {
        QFETCH(QString, line);
        QFETCH(bool, scrolls);
        TCommandLineBox box(line, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
        QCOMPARE(box.Text(), line);
        QCOMPARE(box.windowHandle()->title(), line);
        const QPlainTextEdit* text = box.TextView();
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(text->verticalScrollBar()->maximum() > 0, scrolls);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(text->isReadOnly());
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
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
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
