// The boxes on the screen: an error is a critical box of plain text over the window it concerns;
// the command line is a box of selectable text, titled with the line itself.

#include "OpenBoxes.h"

#include "app/MessageBoxes.h"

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
        QCOMPARE(box.Parent, &parent);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
