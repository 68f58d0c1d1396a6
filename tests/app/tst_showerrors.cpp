// --show-errors: the dialog runs the command without a window and shows a window only for a run
// that failed; the notice of a long run's end, from the dialog's side.

#include "FakeNotifier.h"
#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/BuildDialog.h"
#include "app/MainForm.h"
#include "app/output/EndNotice.h"
#include "app/output/OutputWindow.h"
#include "platform/DesktopLauncher.h"
#include "platform/ProcessEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <csignal>

namespace {

constexpr int kWaitMs = 10000;

// A dialog of the template line over the real launcher, as start-up builds it with the first
// parameter a video file, its OK doing what action says.
struct TDialog {
    TDialog(const QString& folder, const QByteArray& line, TMainForm::TOKAction action, Qt::KeyboardModifiers held = {})
    {
        const QString file = WriteTemplateFile(folder, line, "run.cmdform");
        const std::vector<std::string> args{file.toStdString(), "/home/me/Videos/holiday.mp4"};
        TFakeServices fakes = MakeFakeServices(PublishParameters(args, TLinuxProcessEnvironment()));
        fakes.Services.Launcher = std::make_unique<TDesktopLauncher>();
        fakes.Keys->Held = held;
        Form = std::make_unique<TMainForm>(std::move(fakes.Services), action);
        BuildDialog(Form.get(), args);
        Form->show();
    }

    /// Notices go to a recording notifier, for runs of a second or more, with cmdform's windows
    /// active or not as said.
    TFakeNotifier* RecordNotices(bool active)
    {
        auto notifier = std::make_unique<TFakeNotifier>();
        TFakeNotifier* recording = notifier.get();
        Form->SetEndNotice(
            std::make_unique<TEndNotice>(std::move(notifier), std::chrono::seconds(1), [active] { return active; }));
        return recording;
    }

    std::unique_ptr<TMainForm> Form;
};

} // namespace

class TestShowErrors : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    // Plain OK closes the dialog and the command runs without a window. One that succeeds ends
    // the program's work; one that fails (a status, a signal) opens a window in the dialog's place
    // with the command line, all it wrote, how it ended and how long it ran, and its status is the
    // program's.
    void onlyAFailureShowsAWindow_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown"); // the window's status line; empty: no window
        QTest::newRow("fails") << QByteArray("exit 3") << 3 << "exited with status 3 (";
        QTest::newRow("succeeds") << QByteArray("exit 0") << 0 << "";
        QTest::newRow("killed by a signal")
            << QByteArray("kill -KILL $$") << 128 + SIGKILL << "killed by signal KILL (";
    }

    void onlyAFailureShowsAWindow()
    {
        QFETCH(QByteArray, end);
        QFETCH(int, status);
        QFETCH(QString, shown);
        TDialog dialog(FDir.path(), "sh -c \"echo out; echo why <>>&2; " + end + "\"",
                       TMainForm::TOKAction::ShowErrors);
        TMainForm& form = *dialog.Form;
        QSignalSpy allClosed(&form, &TMainForm::AllWindowsClosed);
        const QPoint place = form.frameGeometry().topLeft();
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.WindowlessRuns().size(), 1);
        QVERIFY(form.OutputWindows().isEmpty());

        if (shown.isEmpty()) {
            QVERIFY(allClosed.wait(kWaitMs));
            QVERIFY(form.OutputWindows().isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(form.OutputWindows().size(), 1, kWaitMs);
            TOutputWindow* window = form.OutputWindows()[0];
            QVERIFY(window->isVisible());
            QCOMPARE(window->windowHandle()->title(), QStringLiteral("sh holiday.mp4 \u2014 cmdform"));
            QCOMPARE(window->pos(), place);
            QCOMPARE(window->OutputText(), QStringLiteral("out\nwhy"));
            QVERIFY2(window->StatusText().startsWith(shown), qPrintable(window->StatusText()));
            QTest::qWait(50);
            QCOMPARE(allClosed.size(), 0);
            window->close();
            QTRY_COMPARE_WITH_TIMEOUT(allClosed.size(), 1, kWaitMs);
        }
        QVERIFY(form.WindowlessRuns().isEmpty());
        QCOMPARE(form.LastExitCode(), status);
    }

    // Shift+OK keeps the dialog, which counts the runs in its title; only the run that failed
    // gets a window, numbered as its run, above the dialog, and its status is the program's.
    void shiftOKTwiceWithOneFailure()
    {
        TDialog dialog(FDir.path(), "sh -c \"exit <@Is|Status|4>\"", TMainForm::TOKAction::ShowErrors,
                       Qt::ShiftModifier);
        TMainForm& form = *dialog.Form;
        QSignalSpy allClosed(&form, &TMainForm::AllWindowsClosed);
        auto* status = form.findChild<QLineEdit*>();
        status->setText("0");
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        status->setText("4");
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QVERIFY(form.isVisible());
        QVERIFY(form.windowTitle().endsWith(QStringLiteral(" \u2014 run 2 started")));
        QTRY_VERIFY_WITH_TIMEOUT(form.WindowlessRuns().isEmpty(), kWaitMs);
        QCOMPARE(form.OutputWindows().size(), 1);
        TOutputWindow* window = form.OutputWindows()[0];
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("sh holiday.mp4 (2) \u2014 cmdform"));
        QCOMPARE(window->windowHandle()->transientParent(), form.windowHandle());
        QCOMPARE(form.LastExitCode(), 4);
        window->close();
        form.close();
        QTRY_COMPARE_WITH_TIMEOUT(allClosed.size(), 1, kWaitMs);
        QCOMPARE(form.LastExitCode(), 4);
    }

    // A run of at least notify-after that ends while the user is elsewhere is told: a failed
    // run's notice offers its window, which Show brings up, and is taken back when the window
    // closes; a run that succeeded without a window has nothing to show. With --show-output the
    // run's window is there from the start. A window of cmdform that is active tells the end itself.
    void longRunsEndIsTold_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("summary"); // its start; empty: no notice
        QTest::addColumn<bool>("show");
        const int errors = int(TMainForm::TOKAction::ShowErrors), output = int(TMainForm::TOKAction::ShowOutput);
        QTest::newRow("-e, failed") << errors << QByteArray("exit 3") << false << "sh holiday.mp4: failed with status 3"
                                    << true;
        QTest::newRow("-e, done") << errors << QByteArray("exit 0") << false << "sh holiday.mp4: done in 1." << false;
        QTest::newRow("-o, done") << output << QByteArray("exit 0") << false << "sh holiday.mp4: done in 1." << true;
        QTest::newRow("-e, failed while the dialog is active") << errors << QByteArray("exit 3") << true << "" << false;
    }

    void longRunsEndIsTold()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, end);
        QFETCH(bool, active);
        QFETCH(QString, summary);
        QFETCH(bool, show);
        // A little longer than the notice's 1 s: the run's clock starts once the command has started.
        TDialog dialog(FDir.path(), "sh -c \"sleep 1.3; " + end + "\"", TMainForm::TOKAction(action));
        TMainForm& form = *dialog.Form;
        TFakeNotifier* notifier = dialog.RecordNotices(active);
        QSignalSpy allClosed(&form, &TMainForm::AllWindowsClosed);
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(form.WindowlessRuns().isEmpty()
                                     && (form.OutputWindows().isEmpty() || form.OutputWindows()[0]->Status()),
                                 kWaitMs);
        QCOMPARE(notifier->Sent.size(), summary.isEmpty() ? 0 : 1);
        if (summary.isEmpty())
            return;
        QVERIFY2(notifier->Sent[0].Summary.startsWith(summary), qPrintable(notifier->Sent[0].Summary));
        QCOMPARE(notifier->Sent[0].Show, show);
        if (!show)
            return;
        TOutputWindow* window = form.OutputWindows()[0];
        window->showMinimized();
        notifier->ClickShow(1);
        QVERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        window->close();
        QTRY_COMPARE_WITH_TIMEOUT(allClosed.size(), 1, kWaitMs);
        QCOMPARE(notifier->Withdrawn, QList<quint32>{1});
    }
};

QTEST_MAIN(TestShowErrors)
#include "tst_showerrors.moc"
