// A template that is not trusted: its line shown above the rows, written as the file holds it with
// invisible characters spelt out, and one question before its command first runs or is printed.

#include "TemplateFixture.h"

#include "app/BuildDialog.h"
#include "app/UntrustedNotice.h"
#include "app/VisibleText.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestUntrustedTemplate : public QObject {
    Q_OBJECT

private slots:
    void firstRunAsks_data()
    {
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<bool>("answer");        // Run or Cancel in the question
        QTest::addColumn<QList<int>>("presses"); // the modifiers of each Enter
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("launches");
        QTest::addColumn<bool>("dialogOpen");

        const int plain = Qt::NoModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        QTest::newRow("trusted: runs at once") << false << false << QList<int>{plain} << 0 << 1 << false;
        QTest::newRow("Cancel: nothing runs, the dialog stays") << true << false << QList<int>{plain} << 1 << 0 << true;
        QTest::newRow("Cancel, then asked again") << true << false << QList<int>{shift, plain} << 2 << 0 << true;
        QTest::newRow("Run: runs, and the runs after it do not ask")
            << true << true << QList<int>{shift, shift, plain} << 1 << 3 << false;
        QTest::newRow("Alt+Enter only shows the line, without asking")
            << true << false << QList<int>{alt} << 0 << 0 << true;
    }

    void firstRunAsks()
    {
        QFETCH(bool, guarded);
        QFETCH(bool, answer);
        QFETCH(QList<int>, presses);
        QFETCH(int, questions);
        QFETCH(int, launches);
        QFETCH(bool, dialogOpen);

        TTemplateFixture t("record -e \"<@Is|&Pattern|TODO>\"");
        if (guarded)
            t.Form->GuardUntrustedTemplate();
        t.Boxes->RunAnswer = answer;
        t.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Form.get()));
        for (int modifiers : presses)
            QTest::keyClick(t.Factory().FocusControl(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));

        QStringList asked;
        for (const TShownBox& box : t.Boxes->Shown) {
            if (box.Kind == TShownBox::RunQuestion) {
                asked << box.Text;
                QCOMPARE(box.Parent, t.Form.get());
            }
        }
        // The question shows the command exactly as it would run.
        QCOMPARE(asked, QStringList(questions, "record -e \"TODO\""));
        QCOMPARE(t.Launcher->Launches, QStringList(launches, "record|-e TODO"));
        QCOMPARE(t.Form->isVisible(), dialogOpen);
        QCOMPARE(t.Form->UntrustedNotice() != nullptr, guarded);
    }

    // With --print cmdform runs nothing itself, but the script that reads the line does.
    void printingAsksToo_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Cancel: nothing printed, the dialog stays") << false;
        QTest::newRow("Run: printed, the dialog closes") << true;
    }

    void printingAsksToo()
    {
        QFETCH(bool, answer);
        QTemporaryDir dir;
        const QString path = WriteTemplateFile(dir.path(), "record <@Is|&Word|x>");
        TFakeServices fakes = MakeFakeServices();
        fakes.Boxes->RunAnswer = answer;
        TRecordingBoxes* boxes = fakes.Boxes;
        TMainForm form(std::move(fakes.Services), TMainForm::TOKAction::Print);
        BuildDialog(&form, {path.toStdString()});
        form.GuardUntrustedTemplate();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.OKButtonClick();
        QCOMPARE(boxes->Shown.size(), 1);
        QCOMPARE(boxes->Shown[0].Kind, TShownBox::RunQuestion);
        QCOMPARE(form.isVisible(), !answer);
        QCOMPARE(form.result() == QDialog::Accepted, answer);
    }

    // The line as the file holds it, not as expanded: a parameter shows as its reference.
    void bandShowsTheLineAboveTheRows()
    {
        const QByteArray line = "record \"%1%\" <@Is|&Word|x>";
        TTemplateFixture t(line, "t.cmdform", EnvironmentWith({}, {"holiday.png"}));
        const int unguarded = t.Form->height();
        t.Form->GuardUntrustedTemplate();
        t.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Form.get()));

        const TUntrustedNotice* notice = t.Form->UntrustedNotice();
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->ShownLine(), QString::fromUtf8(line));
        QVERIFY(notice->geometry().bottom() < t.Form->RowArea()->mapTo(t.Form.get(), QPoint(0, 0)).y());
        // The dialog grew by the band: the rows keep their room.
        QCOMPARE(t.Form->height(), unguarded + notice->height());
        // A screen reader finds a group named by the band's heading, not a frame, which to it
        // would be a window.
        QAccessibleInterface* band = QAccessible::queryAccessibleInterface(t.Form->UntrustedNotice());
        QCOMPARE(band->role(), QAccessible::Grouping);
        QVERIFY2(band->text(QAccessible::Name).startsWith("Not one of your templates"),
                 qPrintable(band->text(QAccessible::Name)));
    }

    // A line of 12 000 characters scrolls inside a band of a few lines; OK stays in the dialog.
    void longLineScrollsInsideTheBand()
    {
        TTemplateFixture t("record " + QByteArray("--option=value ").repeated(800) + "<@Is|&Word|x>");
        t.Form->GuardUntrustedTemplate();
        t.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Form.get()));
        const TUntrustedNotice* notice = t.Form->UntrustedNotice();
        QVERIFY(notice);
        QVERIFY2(notice->height() < 8 * notice->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(notice->height())));
        QVERIFY(t.Form->rect().contains(t.Form->OKButton->geometry().translated(t.Form->ButtonPanel->pos())));
    }

    void invisiblesWrittenOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        QTest::newRow("right-to-left override") << QString::fromUtf8("sh \u202e-c fr- mr") << "sh [U+202E]-c fr- mr";
        QTest::newRow("zero-width space and joiner") << QString::fromUtf8("r\u200bm \u2060x") << "r[U+200B]m [U+2060]x";
        QTest::newRow("line separator and a control character")
            << QString::fromUtf8("a\u2028b\x1b[2Jc") << "a[U+2028]b[U+001B][2Jc";
        QTest::newRow("tab and letters of any script kept")
            << QString::fromUtf8("a\tb 日本語 é") << QString::fromUtf8("a\tb 日本語 é");
    }

    void invisiblesWrittenOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText(text), shown);
    }
};

QTEST_MAIN(TestUntrustedTemplate)
#include "tst_untrustedtemplate.moc"
