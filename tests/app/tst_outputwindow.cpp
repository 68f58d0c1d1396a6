// The output window of one run, and how the dialog opens such windows with --show-output.

#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/MainForm.h"
#include "app/OutputWindow.h"
#include "app/Startup.h"
#include "platform/ChildProcess.h"
#include "platform/DesktopLauncher.h"
#include "platform/ProcessEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

constexpr int kWaitMs = 10000;

std::unique_ptr<TOutputWindow> WindowFor(const QByteArray& script, TOutputWindow::TCloseQuestion question = {})
{
    std::variant<TChildProcess, std::string> started =
        StartChild("/bin/sh", {"sh", "-c", script.toStdString()}, {"PATH=/usr/bin:/bin"});
    if (!std::holds_alternative<TChildProcess>(started))
        return nullptr;
    return std::make_unique<TOutputWindow>("sh -c \"" + script.toStdString() + "\"", std::get<TChildProcess>(started),
                                           std::move(question));
}

bool Alive(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

} // namespace

class TestOutputWindow : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void showsBothStreamsAndTheStatus_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("failed");
        QTest::newRow("exit 0") << QByteArray("echo to-output; echo to-errors >&2") << "exited with status 0" << false;
        QTest::newRow("exit 3") << QByteArray("echo to-output; echo to-errors >&2; exit 3") << "exited with status 3"
                                << true;
        QTest::newRow("killed by SIGKILL") << QByteArray("echo to-output; echo to-errors >&2; kill -KILL $$")
                                           << "killed by signal KILL" << true;
    }

    void showsBothStreamsAndTheStatus()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, status);
        QFETCH(bool, failed);
        std::unique_ptr<TOutputWindow> window = WindowFor(script);
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QVERIFY(window->StatusText().startsWith("Running for"));
        QVERIFY(ended.wait(kWaitMs));
        QVERIFY(window->OutputText().contains("to-output\n"));
        QVERIFY(window->OutputText().contains("to-errors\n"));
        QVERIFY2(window->StatusText().startsWith(status), qPrintable(window->StatusText()));
        QCOMPARE(window->StopButton()->isEnabled(), false);
        // Not 0 is an error the eye catches: the status line is coloured, which 0 leaves plain.
        const QLabel* line = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text() == window->StatusText())
                line = label;
        }
        QVERIFY(line);
        QCOMPARE(line->styleSheet().contains("color"), failed);
    }

    void escapeClosesOnlyOnceTheCommandHasEnded()
    {
        std::unique_ptr<TOutputWindow> window = WindowFor("sleep 1");
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        QVERIFY(ended.wait(kWaitMs));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Closing the window of a running command asks; the answer decides what becomes of it.
    void closingWhileRunningAsks_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("commandRuns");
        QTest::newRow("stop: the window closes once the command has gone")
            << int(TOutputWindow::TCloseChoice::Stop) << true << false;
        QTest::newRow("leave it running: the window closes, the command runs on")
            << int(TOutputWindow::TCloseChoice::LeaveRunning) << true << true;
        QTest::newRow("keep open: nothing changes") << int(TOutputWindow::TCloseChoice::KeepOpen) << false << true;
    }

    void closingWhileRunningAsks()
    {
        QFETCH(int, choice);
        QFETCH(bool, closed);
        QFETCH(bool, commandRuns);
        int asked = 0;
        const QByteArray script = "trap 'sleep 0.3; exit 5' INT; echo $$; while :; do sleep 0.1; done";
        std::unique_ptr<TOutputWindow> window = WindowFor(script, [&](QWidget*) {
            ++asked;
            return TOutputWindow::TCloseChoice(choice);
        });
        QVERIFY(window);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(!window->OutputText().isEmpty(), kWaitMs);
        const pid_t pid = window->OutputText().trimmed().toInt();
        QVERIFY(pid > 0);

        window->close();
        QCOMPARE(asked, 1);
        // Stop waits for the command, which takes its time to end on SIGINT here.
        if (choice == int(TOutputWindow::TCloseChoice::Stop))
            QVERIFY(window->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(!window->isVisible(), closed, kWaitMs);
        QTest::qWait(200);
        QCOMPARE(Alive(pid), commandRuns);
        if (commandRuns)
            ::kill(-pid, SIGKILL);
        if (choice == int(TOutputWindow::TCloseChoice::Stop))
            QCOMPARE(QString::fromStdString(window->Status()->Text()), QStringLiteral("exited with status 5"));
    }

    // With --show-output, OK puts a window in the dialog's place; Shift+OK keeps the dialog and
    // gives every run a window of its own; the newest run's status is the program's.
    void dialogOpensAWindowForEachRun_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("dialogStays");
        QTest::newRow("OK: the window takes the dialog's place") << 0 << 1 << false;
        QTest::newRow("Shift+OK twice: two runs, two windows") << int(Qt::ShiftModifier) << 2 << true;
    }

    void dialogOpensAWindowForEachRun()
    {
        QFETCH(int, held);
        QFETCH(int, runs);
        QFETCH(bool, dialogStays);
        const QString file = WriteTemplateFile(FDir.path(), "sh -c \"echo run <Is|Name|x>; exit 3\"", "run.cmdform");
        const std::vector<std::string> args{file.toStdString()};
        TFakeServices fakes = MakeFakeServices(PublishParameters(args, TLinuxProcessEnvironment()));
        fakes.Services.Launcher = std::make_unique<TDesktopLauncher>();
        fakes.Keys->Held = Qt::KeyboardModifiers(held);
        TMainForm form(std::move(fakes.Services), TMainForm::TOKAction::ShowOutput);
        BuildDialog(&form, args);
        QSignalSpy allClosed(&form, &TMainForm::AllWindowsClosed);
        form.show();
        const QPoint place = form.frameGeometry().topLeft();

        for (int run = 0; run < runs; ++run)
            QTest::mouseClick(form.OKButton, Qt::LeftButton);

        QCOMPARE(form.isVisible(), dialogStays);
        const QList<TOutputWindow*> windows = form.OutputWindows();
        QCOMPARE(windows.size(), runs);
        for (TOutputWindow* window : windows) {
            QVERIFY(window->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(window->Status().has_value(), kWaitMs);
            QCOMPARE(window->OutputText(), QStringLiteral("run x\n"));
        }
        if (!dialogStays)
            QCOMPARE(windows[0]->pos(), place);
        QCOMPARE(form.LastExitCode(), 3);
        for (TOutputWindow* window : windows)
            window->close();
        if (dialogStays) {
            QTest::qWait(50);
            QCOMPARE(allClosed.size(), 0);
            form.close();
        }
        QTRY_COMPARE(allClosed.size(), 1);
    }

    void failedStartKeepsTheDialogAndOpensNoWindow()
    {
        const QString file = WriteTemplateFile(FDir.path(), "cmdform-no-such-program <Is|Name|x>", "bad.cmdform");
        const std::vector<std::string> args{file.toStdString()};
        TFakeServices fakes = MakeFakeServices(PublishParameters(args, TLinuxProcessEnvironment()));
        fakes.Services.Launcher = std::make_unique<TDesktopLauncher>();
        TRecordingBoxes& boxes = *fakes.Boxes;
        TMainForm form(std::move(fakes.Services), TMainForm::TOKAction::ShowOutput);
        BuildDialog(&form, args);
        form.show();
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QCOMPARE(boxes.Shown.size(), 1);
        QCOMPARE(boxes.Shown[0].Text, QStringLiteral("Cannot run \"cmdform-no-such-program\": No such file or directory"));
        QVERIFY(form.isVisible());
        QVERIFY(form.OutputWindows().isEmpty());
    }
};

QTEST_MAIN(TestOutputWindow)
#include "tst_outputwindow.moc"
