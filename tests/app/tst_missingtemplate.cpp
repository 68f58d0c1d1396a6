// Started without a template file: the usage in a terminal, and from the desktop a box that says
// how to give one; either way the status of a wrong command line.

#include "app/MissingTemplate.h"

#include "FakeServices.h"

#include <QTest>

// Tests when a missing template file calls for a box, and what that box says.
// MissingTemplateNeedsBox is given three flags: whether the run is a check, whether standard error
// is a terminal, and whether a display exists. It answers whether a box is needed.
// ReportMissingTemplate shows its error through the TRecordingBoxes it is given, which keeps each
// box shown, and returns the status of a wrong command line.
class TestMissingTemplate : public QObject {
    Q_OBJECT

private slots:
    void boxOnlyWhereNobodyReadsStandardError_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<bool>("display");
        QTest::addColumn<bool>("box");

        // Columns are check, terminal, display, then the expected answer: only a run that is not a
        // check, has no terminal and has a display expects a box.
        QTest::newRow("from the desktop: a box") << false << false << true << true;
        QTest::newRow("from a terminal: the usage only") << false << true << true << false;
        QTest::newRow("without a display: the usage only") << false << false << false << false;
        QTest::newRow("a check never shows a box") << true << false << true << false;
    }

    void boxOnlyWhereNobodyReadsStandardError()
    {
        QFETCH(bool, check);
        QFETCH(bool, terminal);
        QFETCH(bool, display);
        QFETCH(bool, box);
        QCOMPARE(MissingTemplateNeedsBox(check, terminal, display), box);
    }

    void boxSaysHowToGiveATemplate()
    {
        TRecordingBoxes boxes;
        // 2 is the same status the binary gives for any other wrong command line.
        QCOMPARE(ReportMissingTemplate(&boxes), 2);
        QCOMPARE(boxes.Shown.size(), 1);
        const TShownBox shown = boxes.Shown.first();
        QCOMPARE(shown.Kind, TShownBox::Error);
        // A null parent, since no dialog exists yet for the box to sit over.
        QCOMPARE(shown.Parent, nullptr);
        QVERIFY2(shown.Text.contains("needs a template file"), qPrintable(shown.Text));
        QVERIFY2(shown.Text.contains("double-click"), qPrintable(shown.Text));
        QVERIFY2(shown.Text.contains("cmdform TEMPLATE-FILE [ARGUMENT]..."), qPrintable(shown.Text));
    }
};

QTEST_MAIN(TestMissingTemplate)
#include "tst_missingtemplate.moc"
