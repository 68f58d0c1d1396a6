// The output window of one run, and how the dialog opens such windows with --show-output.

#include "FakeServices.h"
#include "OutputTestKit.h"
#include "TemplateFile.h"

#include "app/BuildDialog.h"
#include "app/MainForm.h"
#include "app/output/OutputColours.h"
#include "app/output/OutputText.h"
#include "app/output/OutputView.h"
#include "app/output/OutputWindow.h"
#include "app/output/RunTitle.h"
#include "app/output/WatchedRun.h"
#include "platform/ChildProcess.h"
#include "platform/DesktopLauncher.h"
#include "platform/ProcessEnvironment.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <csignal>

namespace {

constexpr int kWaitMs = 10000;

std::unique_ptr<TOutputWindow> WindowFor(const QByteArray& script, TOutputWindow::TCloseQuestion question = {})
{
    std::variant<TChildProcess, std::string> started =
        StartChild("/bin/sh", {"sh", "-c", script.toStdString()}, {"PATH=/usr/bin:/bin"}, TChildStreams::Terminal);
    if (!std::holds_alternative<TChildProcess>(started))
        return nullptr;
    return std::make_unique<TOutputWindow>("sh -c \"" + script.toStdString() + "\"", std::get<TChildProcess>(started),
                                           std::move(question));
}

bool Alive(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

// A failed command's status is red and bold; any other is drawn as the window's text.
bool ShownAsFailed(const TOutputWindow& window)
{
    const QLabel& status = *window.StatusLabel();
    return status.palette().color(QPalette::WindowText) == OutputColours(window.palette()).FailedStatus
           && status.font().bold();
}

// What a screen reader is told of a part of the window.
QString Told(QWidget* part, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(part)->text(kind);
}

// The status as a screen reader hears it: the failure the colour shows is said in words.
bool ToldAsFailed(const TOutputWindow& window)
{
    return Told(window.StatusLabel(), QAccessible::Name).startsWith(QStringLiteral("Failed: ") + window.StatusText());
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
        QTest::newRow("killed by SIGKILL")
            << QByteArray("echo to-output; echo to-errors >&2; kill -KILL $$") << "killed by signal KILL" << true;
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
        const QStringList lines = window->OutputText().split(u'\n');
        QVERIFY(lines.contains("to-output"));
        QVERIFY(lines.contains("to-errors"));
        QVERIFY2(window->StatusText().startsWith(status), qPrintable(window->StatusText()));
        QCOMPARE(window->StopButton()->isEnabled(), false);
        // Not 0 is an error the eye catches: the status line is coloured, which 0 leaves plain.
        QCOMPARE(ShownAsFailed(*window), failed);
        QCOMPARE(ToldAsFailed(*window), failed);
    }

    // --show-errors opens the window of a run that has already ended: the command line,
    // everything it wrote, how it ended and how long it ran; nothing is left to answer or stop.
    // Without a terminal a line is as long as it was written, not cut at a terminal's width.
    // It is a report: Enter closes it as well as Escape.
    void showsARunThatHasEnded_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("closingKey");
        QTest::newRow("failed") << QByteArray("printf 'w%.0s' $(seq 200); echo; echo why >&2; exit 3")
                                << "exited with status 3 (" << int(Qt::Key_Escape);
        QTest::newRow("killed by a signal")
            << QByteArray("printf 'w%.0s' $(seq 200); echo; echo why >&2; kill -TERM $$") << "killed by signal TERM ("
            << int(Qt::Key_Return);
    }

    void showsARunThatHasEnded()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, status);
        QFETCH(int, closingKey);
        std::variant<TChildProcess, std::string> started =
            StartChild("/bin/sh", {"sh", "-c", script.toStdString()}, {"PATH=/usr/bin:/bin"}, TChildStreams::Pipes);
        QVERIFY(std::holds_alternative<TChildProcess>(started));
        const std::string command = "sh -c \"" + script.toStdString() + "\"";
        auto run = std::make_unique<TWatchedRun>(command, std::get<TChildProcess>(started));
        QSignalSpy ended(run.get(), &TWatchedRun::Ended);
        QVERIFY(ended.wait(kWaitMs));
        TOutputWindow window(std::move(run));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QLineEdit*>()->text(), QString::fromStdString(command));
        QTRY_COMPARE(window.OutputText(), QString(200, u'w') + QStringLiteral("\nwhy"));
        QVERIFY2(window.StatusText().startsWith(status) && window.StatusText().endsWith(" s)"),
                 qPrintable(window.StatusText()));
        QVERIFY(ShownAsFailed(window));
        QVERIFY(!window.StopButton()->isEnabled());
        QVERIFY(!window.InputLine()->isEnabled());
        QVERIFY(Told(window.View(), QAccessible::Description).endsWith("The last of them: why"));
        QTest::keyClick(window.focusWidget(), Qt::Key(closingKey));
        QVERIFY(!window.isVisible());
    }

    // Stop interrupts, as Ctrl+C in a terminal does: a command can still say its last words
    // (ping prints its statistics). The status says the user stopped it, without alarm, and
    // how it ended in smaller words.
    void stopInterruptsFirst_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("lastWords");
        QTest::addColumn<QString>("status");
        QTest::newRow("a command that finishes on SIGINT")
            << QByteArray("trap 'echo statistics; exit 0' INT; echo ready; while :; do sleep 0.1; done") << "statistics"
            << QStringLiteral("Stopped \u2014 exited with status 0 (");
        QTest::newRow("a command that SIGINT ends") << QByteArray("echo ready; exec sleep 30") << QString()
                                                    << QStringLiteral("Stopped \u2014 killed by signal INT (");
    }

    void stopInterruptsFirst()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, lastWords);
        QFETCH(QString, status);
        std::unique_ptr<TOutputWindow> window = WindowFor(script);
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QTRY_COMPARE_WITH_TIMEOUT(window->OutputText(), QStringLiteral("ready"), kWaitMs);
        QTest::mouseClick(window->StopButton(), Qt::LeftButton);
        QVERIFY(window->StatusText().startsWith("Stopping"));
        QVERIFY(ended.wait(kWaitMs));
        if (!lastWords.isEmpty())
            QVERIFY(window->OutputText().split(u'\n').contains(lastWords));
        QVERIFY2(window->StatusText().startsWith(status), qPrintable(window->StatusText()));
        QVERIFY(!ShownAsFailed(*window));
        QVERIFY(!ToldAsFailed(*window));
    }

    // A screen reader finds a window (not a part of one, as a plain widget would be), its
    // parts named, and once the command has ended, how many lines the margin's bar marks as
    // standard error's, with the last of them, where a failing command says why.
    void screenReadersAreToldWhatTheEyeSees_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("description");
        QTest::newRow("both streams")
            << QByteArray("echo to-output; echo to-errors >&2; echo more")
            << "What the command wrote: 1 of 3 lines went to standard error, marked by a bar in the margin. "
               "The last of them: to-errors";
        QTest::newRow("standard output alone")
            << QByteArray("echo to-output") << "What the command wrote; none of it went to standard error.";
        QTest::newRow("a long last line, cut short")
            << QByteArray("echo first >&2; printf '%0400d\\n' 0 >&2")
            << "What the command wrote: 2 of 2 lines went to standard error, marked by a bar in the margin. "
               "The last of them: "
                   + QString(300, u'0') + QStringLiteral("\u2026");
    }

    void screenReadersAreToldWhatTheEyeSees()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, description);
        std::unique_ptr<TOutputWindow> window = WindowFor(script);
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
        QCOMPARE(Told(window.get(), QAccessible::Name), window->windowTitle());
        QCOMPARE(Told(window->findChild<QLineEdit*>(), QAccessible::Name), QStringLiteral("The command line"));
        QCOMPARE(Told(window->View(), QAccessible::Name), QStringLiteral("Output"));
        QVERIFY(Told(window->View(), QAccessible::Description)
                    .contains("A bar in the margin marks the lines from "
                              "standard error"));
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(Told(window->View(), QAccessible::Description), description);
    }

    // The view follows the end of what a command writes, however wide its lines: the window
    // once stayed at line 37 of 51 when line 31 brought up the horizontal scroll bar.
    void followsTheEndOfTheOutput_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("lines wrapped") << true;
        QTest::newRow("lines not wrapped") << false;
    }

    void followsTheEndOfTheOutput()
    {
        QFETCH(bool, wrap);
        std::unique_ptr<TOutputWindow> window =
            WindowFor("for i in $(seq 30); do echo line $i; sleep 0.01; done; printf 'wide%0110d\\n' 0; sleep 0.2;"
                      " for i in $(seq 32 51); do echo line $i; sleep 0.01; done");
        QVERIFY(window);
        window->WrapBox()->setChecked(wrap);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(ended.wait(kWaitMs));
        // The wide line is as many lines as the terminal's width makes of it.
        QCOMPARE(window->View()->document()->blockCount(), int(window->Text().EndLine()));
        QVERIFY(window->View()->document()->blockCount() > 51);
        QTRY_VERIFY(EndInSight(*window->View()));
        QCOMPARE(window->View()->document()->lastBlock().text(), QStringLiteral("line 51"));
    }

    // More than the budget holds: the finished view ends on the last line, every line kept can
    // be scrolled to once the older ones have filled in, and the note says what was dropped. The
    // view once ended on the first line kept, and the note spoke of megabytes it did not hold.
    void longOutputEndsOnItsLastLine()
    {
        std::unique_ptr<TOutputWindow> window = WindowFor("seq 1 3000000");
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(ended.wait(60000));
        const TOutputText& text = window->Text();
        QVERIFY(text.Dropped());
        const qint64 kept = text.EndLine() - text.FirstLine();
        const TOutputView* view = window->View();
        QTRY_COMPARE_WITH_TIMEOUT(view->document()->blockCount(), int(kept), 30000);
        QVERIFY(EndInSight(*view));
        QCOMPARE(view->document()->lastBlock().text(), QStringLiteral("3000000"));
        QCOMPARE(view->document()->firstBlock().text(), QString::number(text.FirstLine() + 1));
        const QString note = window->DroppedText();
        QVERIFY2(note.contains(QLocale().toString(text.FirstLine())) && note.contains(QLocale().toString(kept)),
                 qPrintable(note));
    }

    // "Wrap lines" holds for its own window: the check box and the view's context menu agree.
    void wrapLinesIsTheWindowsOwn()
    {
        std::unique_ptr<TOutputWindow> first = WindowFor("echo one");
        std::unique_ptr<TOutputWindow> second = WindowFor("echo two");
        QVERIFY(first && second);
        first->show();
        QVERIFY(first->WrapBox()->isChecked());
        QCOMPARE(first->View()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QTest::mouseClick(first->WrapBox(), Qt::LeftButton);
        QCOMPARE(first->View()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!first->View()->WrapAction()->isChecked());
        first->View()->WrapAction()->trigger();
        QVERIFY(first->WrapBox()->isChecked());
        QCOMPARE(second->View()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // The title names the run: the program and the first parameter's file name, so that the
    // windows of several runs can be told apart.
    void runTitle_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::newRow("program found in PATH, with the file")
            << "ffmpeg -i \"/home/me/Videos/holiday.mp4\" out.webm" << "holiday.mp4" << 0
            << QStringLiteral("ffmpeg holiday.mp4 \u2014 cmdform");
        QTest::newRow("program by its path, without a file")
            << "\"/opt/my tools/convert\" a b" << QString() << 0 << QStringLiteral("convert \u2014 cmdform");
        QTest::newRow("numbered run") << "ffmpeg x" << "holiday.mp4" << 2
                                      << QStringLiteral("ffmpeg holiday.mp4 (2) \u2014 cmdform");
        QTest::newRow("brackets shown as written")
            << "ls" << "[*] notes" << 0 << QStringLiteral("ls [*] notes \u2014 cmdform");
        QTest::newRow("long file name cut to 80 characters")
            << "ffmpeg" << QString(200, u'n') << 0
            << "ffmpeg " + QString(72, u'n') + QStringLiteral("\u2026 \u2014 cmdform");
    }

    void runTitle()
    {
        QFETCH(QString, command);
        QFETCH(QString, fileName);
        QFETCH(int, number);
        QFETCH(QString, title);
        QWidget window;
        window.setWindowTitle(RunTitle(command.toStdString(), fileName, number));
        window.winId();
        QCOMPARE(window.windowHandle()->title(), title);
    }

    // The command runs on a terminal as in a terminal window: its input and output are the
    // terminal, its errors a pipe; prompts are answered on the input line, through the terminal's
    // own echo and line rules; a password prompt (echo off) masks the line; Ctrl+D ends the input
    // and Ctrl+C interrupts.
    void answersThroughTheTerminal_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("typed"); // "^D": Ctrl+D, "^C": Ctrl+C, else text and Enter
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("absent");
        QTest::addColumn<int>("status");
        QTest::newRow("input and output are the terminal, errors are not")
            << QByteArray("[ -t 0 ] && echo in-tty; [ -t 1 ] && echo out-tty; [ -t 2 ] || echo err-pipe >&2")
            << QStringList() << QStringList{"in-tty", "out-tty", "err-pipe"} << QString() << 0;
        QTest::newRow("a prompt answered, echoed by the terminal")
            << QByteArray("printf 'Name? '; read x; echo got $x") << QStringList{"hello world"}
            << QStringList{"Name? hello world", "got hello world"} << QString() << 0;
        QTest::newRow("a password prompt, not echoed")
            << QByteArray("stty -echo; printf 'Password: '; read p; stty echo; echo; echo length ${#p}")
            << QStringList{"s3cret!"} << QStringList{"Password: ", "length 7"} << "s3cret" << 0;
        QTest::newRow("end of input") << QByteArray("echo ready; cat; echo cat-ended") << QStringList{"one line", "^D"}
                                      << QStringList{"one line", "one line", "cat-ended"} << QString() << 0;
        QTest::newRow("end of input with a line begun")
            << QByteArray("echo ready; read x; echo \"got [$x] $?\"") << QStringList{"^Dpart", "^D"}
            << QStringList{"partgot [part] 1"} << QString() << 0;
        QTest::newRow("Ctrl+C interrupts")
            << QByteArray("trap 'echo interrupted; exit 5' INT; echo ready; while :; do sleep 0.1; done")
            << QStringList{"^C"} << QStringList{"ready", "interrupted"} << QString() << 5;
    }

    void answersThroughTheTerminal()
    {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, absent);
        QFETCH(int, status);
        std::unique_ptr<TOutputWindow> window = WindowFor(script);
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QLineEdit* input = window->InputLine();
        for (const QString& each : typed) {
            // Typed once the command waits for it, as a person would.
            QTRY_VERIFY_WITH_TIMEOUT(!window->OutputText().isEmpty(), kWaitMs);
            if (!absent.isEmpty())
                QTRY_COMPARE_WITH_TIMEOUT(input->echoMode(), QLineEdit::Password, kWaitMs);
            if (each == "^C") {
                QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
            } else if (each.startsWith("^D")) {
                QTest::keyClicks(input, each.mid(2));
                QTest::keyClick(input, Qt::Key_D, Qt::ControlModifier);
            } else {
                QTest::keyClicks(input, each);
                QTest::keyClick(input, Qt::Key_Return);
            }
            QVERIFY(input->text().isEmpty());
        }
        // A command that needs no answer may have ended while the window was being shown.
        QVERIFY(!ended.isEmpty() || ended.wait(kWaitMs));
        const QStringList lines = window->OutputText().split(u'\n');
        for (const QString& line : shown)
            QVERIFY2(lines.contains(line), qPrintable(window->OutputText()));
        if (!absent.isEmpty())
            QVERIFY2(!window->OutputText().contains(absent), qPrintable(window->OutputText()));
        QCOMPARE(window->Status()->ExitCode(), status);
        QVERIFY(!input->isEnabled());
    }

    // The terminal is as large as the view, also after the window is resized (SIGWINCH); the
    // answers go where the window puts the focus.
    void terminalHasTheViewsSize()
    {
        std::unique_ptr<TOutputWindow> window = WindowFor("echo waiting; read x; stty size");
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->InputLine()->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(window->OutputText().contains("waiting"), kWaitMs);
        const int columns = window->Text().TerminalColumns();
        window->resize(window->width() + 200, window->height() + 150);
        QTRY_VERIFY_WITH_TIMEOUT(window->Text().TerminalColumns() > columns, kWaitMs);
        QTest::keyClick(window->InputLine(), Qt::Key_Return);
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(window->OutputText().split(u'\n').last(),
                 QStringLiteral("%1 %2").arg(window->Text().TerminalRows()).arg(window->Text().TerminalColumns()));
    }

    // A line rewritten in place with a percentage drives the bar beside the status, which a
    // screen reader finds by name; once the command has ended the bar goes.
    void progressShowsInTheStatusLine()
    {
        std::unique_ptr<TOutputWindow> window =
            WindowFor("echo 'plain 99%'; for p in 10 20 45; do printf '\\rcopying %3d%%' $p; sleep 0.1; done; read x");
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QProgressBar* bar = window->ProgressBar();
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 45, kWaitMs);
        QVERIFY(bar->isVisible());
        QCOMPARE(Told(bar, QAccessible::Name), QStringLiteral("Progress"));
        QTest::keyClick(window->InputLine(), Qt::Key_Return);
        QVERIFY(ended.wait(kWaitMs));
        QVERIFY(!bar->isVisible());
    }

    // Ctrl+C copies what is selected, as everywhere; only without a selection is it the
    // terminal's interrupt.
    void ctrlCCopiesASelection()
    {
        std::unique_ptr<TOutputWindow> window = WindowFor("echo ready; read x");
        QVERIFY(window);
        QSignalSpy ended(window.get(), &TOutputWindow::Ended);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(window->OutputText().contains("ready"), kWaitMs);
        window->View()->selectAll();
        window->View()->setFocus();
        QTest::keyClick(window->View(), Qt::Key_C, Qt::ControlModifier);
        QTest::qWait(300);
        QVERIFY(window->Running());
        QTest::keyClick(window->InputLine(), Qt::Key_Return);
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(window->Status()->ExitCode(), 0);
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
        QTest::keyClick(window->View(), Qt::Key_Return);
        QVERIFY(window->isVisible()); // watched from its start, it closes with Escape alone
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
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("dialogStays");
        QTest::newRow("OK: the window takes the dialog's place")
            << 0 << QStringList{QStringLiteral("sh holiday.mp4 \u2014 cmdform")} << false;
        QTest::newRow("Shift+OK twice: two runs, two windows, numbered")
            << int(Qt::ShiftModifier)
            << QStringList{QStringLiteral("sh holiday.mp4 (1) \u2014 cmdform"),
                           QStringLiteral("sh holiday.mp4 (2) \u2014 cmdform")}
            << true;
    }

    void dialogOpensAWindowForEachRun()
    {
        QFETCH(int, held);
        QFETCH(QStringList, titles);
        QFETCH(bool, dialogStays);
        const qsizetype runs = titles.size();
        const QString file =
            WriteTemplateFile(FDir.path(), "sh -c \"echo run <Is|Name|x>; exit 3\" %1%", "run.cmdform");
        const std::vector<std::string> args{file.toStdString(), "/home/me/Videos/holiday.mp4"};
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
        for (qsizetype run = 0; run < runs; ++run) {
            TOutputWindow* window = windows[run];
            QVERIFY(window->isVisible());
            QCOMPARE(window->windowHandle()->title(), titles[run]);
            // A window the dialog stays open beside is kept above the dialog, which stays on top.
            QCOMPARE(window->windowHandle()->transientParent(), dialogStays ? form.windowHandle() : nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(window->Status().has_value(), kWaitMs);
            QCOMPARE(window->OutputText(), QStringLiteral("run x"));
        }
        if (!dialogStays)
            QCOMPARE(windows[0]->pos(), place);
        QCOMPARE(form.LastExitCode(), 3);
        if (dialogStays) {
            // Without the dialog the windows stand on their own, in their places.
            const QPoint last = windows.last()->pos();
            form.close();
            QTRY_VERIFY(windows.last()->isVisible());
            for (TOutputWindow* window : windows)
                QCOMPARE(window->windowHandle()->transientParent(), nullptr);
            QCOMPARE(windows.last()->pos(), last);
            QTest::qWait(50);
            QCOMPARE(allClosed.size(), 0);
        }
        for (TOutputWindow* window : windows)
            window->close();
        QTRY_COMPARE(allClosed.size(), 1);
    }

    // When the session ends, the session manager asks to save, then quits the program, which
    // closes every window: a window whose command runs must neither hold that up with its
    // question nor end the command. Before that, closing asks as always.
    void sessionEndLeavesTheCommandRunning()
    {
        const QString file = WriteTemplateFile(FDir.path(), "sh -c \"echo $$; exec sleep 30\"", "long.cmdform");
        const std::vector<std::string> args{file.toStdString()};
        TFakeServices fakes = MakeFakeServices(PublishParameters(args, TLinuxProcessEnvironment()));
        fakes.Services.Launcher = std::make_unique<TDesktopLauncher>();
        TMainForm form(std::move(fakes.Services), TMainForm::TOKAction::ShowOutput);
        int asked = 0;
        form.SetCloseQuestion([&asked](QWidget*) {
            ++asked;
            return TOutputWindow::TCloseChoice::KeepOpen;
        });
        BuildDialog(&form, args);
        form.show();
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QCOMPARE(form.OutputWindows().size(), 1);
        QPointer<TOutputWindow> window = form.OutputWindows()[0];
        QTRY_VERIFY_WITH_TIMEOUT(!window->OutputText().isEmpty(), kWaitMs);
        const pid_t pid = window->OutputText().trimmed().toInt();
        QVERIFY(pid > 0);
        window->close();
        QCOMPARE(asked, 1);
        QVERIFY(window->isVisible());

        form.SessionEnding();
        QApplication::closeAllWindows();
        QCOMPARE(asked, 1);
        QTRY_VERIFY(!window);
        QTest::qWait(200);
        QVERIFY(Alive(pid));
        ::kill(pid, SIGKILL);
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
        QCOMPARE(boxes.Shown[0].Text, "Cannot run \"cmdform-no-such-program\": not found in PATH\ncmdform --check "
                                          + file + " shows the command line and what the template may lack.");
        QVERIFY(form.isVisible());
        QVERIFY(form.OutputWindows().isEmpty());
    }
};

QTEST_MAIN(TestOutputWindow)
#include "tst_outputwindow.moc"
