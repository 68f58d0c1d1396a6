// The boxes on the screen: an error is a critical box of plain text over the window it concerns;
// the command line is a box of selectable text, titled with the line itself; the question before
// an untrusted template runs shows the whole command and runs it only on Run.

#include "OpenBoxes.h"

#include "app/MessageBoxes.h"
#include "app/RunQuestionBox.h"

#include <QPushButton>

#include <QTest>

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void errorIsCriticalPlainText_data()
    {
        QTest::addColumn<bool>("overParent");
        QTest::newRow("over the dialog") << true;
        QTest::newRow("before the dialog opens, over nothing") << false;
    }

    void errorIsCriticalPlainText()
    {
        QFETCH(bool, overParent);
        QWidget parent;
        QWidget* over = overParent ? &parent : nullptr;
        TOpenBoxes boxes;
        TQtMessageBoxes().ShowError("Cannot run \"a <b>bold</b> tool\": No such file or directory", over);
        QCOMPARE(boxes.Shown.size(), 1);
        const TBox& box = boxes.Shown[0];
        QCOMPARE(box.Text, QString("Cannot run \"a <b>bold</b> tool\": No such file or directory"));
        QCOMPARE(box.Title, QString("cmdform"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Parent, over);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The icon is what tells an error from a note; a screen reader is told it in a word.
        QVERIFY2(box.Told.contains("Error"), qPrintable(box.Told.join(", ")));
    }

    // The caret lines up only in a fixed-width font; a screen reader is told the definition, not
    // the caret under it.
    void templateErrorPointsInAFixedWidthFont()
    {
        TOpenBoxes boxes;
        const std::string message = "t.cmdform:1:6: definition 1 <Iz|x>: IzUnknown Command";
        TQtMessageBoxes().ShowTemplateError(message, "  <Iz|x>\n    ^", nullptr);
        QCOMPARE(boxes.Shown.size(), 1);
        const TBox& box = boxes.Shown[0];
        QCOMPARE(box.Text, QString::fromStdString(message));
        QCOMPARE(box.Pointer, QString("  <Iz|x>\n    ^"));
        QVERIFY(box.PointerFixedPitch);
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QVERIFY2(box.Told.contains("<Iz|x>"), qPrintable(box.Told.join(", ")));
        for (const QString& name : box.Told)
            QVERIFY2(!name.contains('^'), qPrintable(name));
    }

    void commandLineIsTitleAndSelectableText_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("markup shown as it is") << "tool \"<b>1</b>\"";
        QTest::newRow("empty command line: empty box and title") << QString();
    }

    void commandLineIsTitleAndSelectableText()
    {
        QFETCH(QString, command);
        QWidget parent;
        TOpenBoxes boxes;
        TQtMessageBoxes().ShowCommandLine(command.toStdString(), &parent);
        QCOMPARE(boxes.Shown.size(), 1);
        const TBox& box = boxes.Shown[0];
        QCOMPARE(box.Text, command);
        QCOMPARE(box.Title, command);
        QCOMPARE(box.Icon, QMessageBox::NoIcon);
        QVERIFY(box.Selectable);
        QVERIFY2(box.Told.contains("The command line"), qPrintable(box.Told.join(", ")));
        QCOMPARE(box.Parent, &parent);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void runQuestion_data()
    {
        QTest::addColumn<QString>("key"); // what the user does in the box
        QTest::addColumn<bool>("runs");
        QTest::newRow("Enter: Cancel is the default") << "Return" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("Alt+R") << "Alt+R" << true;
        QTest::newRow("a click on Run") << "click Run" << true;
    }

    void runQuestion()
    {
        QFETCH(QString, key);
        QFETCH(bool, runs);
        QWidget parent;
        QString shown;
        QWidget* over = nullptr;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<TRunQuestionBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            shown = box->ShownCommand();
            over = box->parentWidget();
            if (key == "click Run")
                QTest::mouseClick(box->RunButton(), Qt::LeftButton);
            else
                QTest::keySequence(box->focusWidget(), QKeySequence(key));
            // A button's Alt+letter clicks a little later. A box still open then would keep the
            // test waiting.
            closed = QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
            if (!closed)
                box->done(2);
        });
        const bool answer = TQtMessageBoxes().AskToRun("sh -c \"rm -rf ~\" \u202ex", &parent);
        QVERIFY2(closed, "the box stayed open");
        QCOMPARE(answer, runs);
        QCOMPARE(shown, QString("sh -c \"rm -rf ~\" [U+202E]x"));
        QCOMPARE(over, &parent);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
