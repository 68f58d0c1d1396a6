#include "app/Startup.h"

#include "app/BuildDialog.h"
#include "app/ExceptionText.h"
#include "app/FormServices.h"
#include "app/MainForm.h"
#include "app/TemplateCheck.h"
#include "app/TemplateLookup.h"
#include "app/UserRememberer.h"
#include "app/UserSettings.h"
#include "app/output/DBusNotifier.h"
#include "app/output/EndNotice.h"
#include "core/EachRuns.h"
#include "core/Environment.h"
#include "core/Exceptions.h"
#include "core/ShellQuote.h"
#include "platform/EndSignals.h"
#include "platform/ProcessEnvironment.h"
#include "platform/StandardStreams.h"
#include "platform/TrustedTemplate.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// Standard output carries the command line alone in print mode, so the bytes the scanner
// rejects go to standard error.
std::function<void(char)> RejectedBytes(const TOptions& options)
{
    if (options.Print)
        return [](char byte) { std::fputc(static_cast<unsigned char>(byte), stderr); };
    return {};
}

} // namespace

namespace {

// How long the end waits for the desktop to take the last notices: a notification service that
// does not answer must not hold cmdform up.
constexpr int kNoticePatienceMs = 500;

bool Watches(TMainForm::TOKAction action)
{
    return action == TMainForm::TOKAction::ShowOutput || action == TMainForm::TOKAction::ShowErrors;
}

// Notices still on their way to the desktop get a moment, no more.
void WaitForNotices(const TEndNotice* notice)
{
    if (!notice || !notice->Busy())
        return;
    QEventLoop loop;
    QObject::connect(notice, &TEndNotice::Idle, &loop, &QEventLoop::quit);
    QTimer::singleShot(kNoticePatienceMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The dialog and the output windows it opens take input side by side, so the dialog is not
// modal; the program goes on until the last of them has closed and the last watched command has
// ended. Asked to end before that (SIGTERM, SIGHUP, the session manager's quit), it leaves the
// commands running, their output to the drain, and ends: with 128 + the signal's number for a
// signal.
int RunWithWatchedCommands(TMainForm& form)
{
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    std::optional<int> endSignal;
    TEndSignals endSignals;
    QObject::connect(&endSignals, &TEndSignals::Received, &loop, [&](int signal) {
        if (endSignal)
            return;
        endSignal = signal;
        form.LeaveCommandsRunning();
        // A box open in an event loop of its own closes too, so that the end is not held up.
        QApplication::closeAllWindows();
        loop.quit();
    });
    QObject::connect(&form, &TMainForm::AllWindowsClosed, &loop, &QEventLoop::quit);
    // At the session's end the session manager asks to save, then quits the program, which
    // closes every window first: a window of a command that runs lets it run on, unasked.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form, [&form] { form.SessionEnding(); });
    form.show();
    loop.exec();
    form.LeaveCommandsRunning();
    if (endSignal)
        return 128 + *endSignal;
    WaitForNotices(form.EndNotice());
    return form.LastExitCode();
}

// --jobs: 0 is one run per processor, within the same cap as a number given.
int EachJobs(int jobs)
{
    if (jobs > 0)
        return jobs;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, TOptions::kMaxJobs);
}

} // namespace

// Printing runs nothing, whatever the settings say.
TMainForm::TOKAction OKAction(const TOptions& options, const TUserSettings& settings)
{
    if (options.Print)
        return options.PrintForShell ? TMainForm::TOKAction::PrintForShell : TMainForm::TOKAction::Print;
    switch (options.Output.value_or(settings.Output)) {
    case TOutputMode::Always:
        return TMainForm::TOKAction::ShowOutput;
    case TOutputMode::Errors:
        return TMainForm::TOKAction::ShowErrors;
    case TOutputMode::Never:
        break;
    }
    return TMainForm::TOKAction::Launch;
}

namespace {

// A bare name that is no file here names a template of the folders of templates.
std::optional<std::string> TemplateFoundByName(const TOptions& options)
{
    if (options.Check || options.Args.empty())
        return std::nullopt;
    const TLinuxProcessEnvironment process;
    return FindTemplateByName(options.Args[0],
                              [&process](const std::string& name) { return process.GetEnvironmentVariable(name); });
}

// RunStartup for the template options.Args[0]; named: it was found by its name.
int RunTemplate(const TOptions& options, const TErrorReport& report, bool named)
{
    if (options.Check)
        return CheckTemplates(
            options.Files, options.Args, report, report,
            [&options](const std::string& command) {
                WriteToStandardOutput((options.PrintForShell ? ShellCommandLine(command) : command) + "\n");
            },
            options.Each);
    TErrorText failure("");
    try {
        // With --each the dialog is the first run's: the first parameter alone is published.
        const std::vector<std::string> args = options.Each ? FirstRunArguments(options.Args) : options.Args;
        TFormServices services = DesktopServices(PublishParameters(args, TLinuxProcessEnvironment()));
        const TEnvironment* environment = services.Environment.get();
        const auto variables = [environment](const std::string& name) { return environment->Variable(name); };
        const TUserSettings settings = ReadUserSettings(UserSettingsPath(variables), ReportToStandardError);
        services.Rememberer = UserRememberer(options, settings, variables, ReportToStandardError);
        const TMainForm::TOKAction action = OKAction(options, settings);
        TMainForm form(std::move(services), action);
        form.RequestFrameExtents();
        BuildDialog(&form, args, RejectedBytes(options));
        if (options.Each)
            form.RunForEach({options.Args.begin() + 1, options.Args.end()}, EachJobs(options.Jobs),
                            action == TMainForm::TOKAction::ShowOutput);
        // A double-click opens whatever template was downloaded; the command line, scripts and
        // the user's own file-manager actions name templates the user chose. A template found by
        // name is held to the double-click's rule, since the folders it came from may hold more
        // than the user put there.
        if ((options.FromDesktop || named) && !TemplateIsTrusted(options.Args[0], variables))
            form.GuardUntrustedTemplate();
        if (Watches(action) || (options.Each && !options.Print)) {
            form.SetEndNotice(std::make_unique<TEndNotice>(std::make_unique<TDBusNotifier>(), settings.NotifyAfter));
            return RunWithWatchedCommands(form);
        }
        const int result = form.exec();
        return options.Print && result != QDialog::Accepted ? 1 : 0;
    } catch (const ECancelled&) {
        return 1; // the user closed the box that said what cmdform waited for
    } catch (const std::exception& e) {
        failure = DescribeError(e);
    }
    report(failure);
    return 1;
}

} // namespace

int RunStartup(const TOptions& options, const TErrorReport& report)
{
    const std::optional<std::string> named = TemplateFoundByName(options);
    if (!named)
        return RunTemplate(options, report, false);
    TOptions found = options;
    found.Args[0] = *named;
    return RunTemplate(found, report, true);
}

int RunStartup(const std::vector<std::string>& args, const TErrorReport& report)
{
    TOptions options;
    options.Args = args;
    return RunStartup(options, report);
}

void ReportToStandardError(const TErrorText& error)
{
    std::fprintf(stderr, "cmdform: %s\n", error.Message.c_str());
    if (!error.Pointer.empty() && ::isatty(STDERR_FILENO))
        std::fprintf(stderr, "%s\n", error.Pointer.c_str());
}

void ReportStartupError(const TErrorText& error, TMessageBoxes& boxes)
{
    ReportToStandardError(error);
    if (error.Pointer.empty())
        boxes.ShowError(error.Message, nullptr);
    else
        boxes.ShowTemplateError(error.Message, error.Pointer, nullptr);
}
