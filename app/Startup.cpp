#include "app/Startup.h"

#include "app/BuildDialog.h"
#include "app/ExceptionText.h"
#include "app/FormServices.h"
#include "app/MainForm.h"
#include "app/TemplateCheck.h"
#include "app/UserRememberer.h"
#include "core/Environment.h"
#include "core/Exceptions.h"
#include "core/ShellQuote.h"
#include "platform/ProcessEnvironment.h"
#include "platform/StandardStreams.h"
#include "platform/TrustedTemplate.h"

#include <QEventLoop>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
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

TMainForm::TOKAction OKAction(const TOptions& options)
{
    if (options.Print)
        return options.PrintForShell ? TMainForm::TOKAction::PrintForShell : TMainForm::TOKAction::Print;
    if (options.ShowOutput)
        return TMainForm::TOKAction::ShowOutput;
    return TMainForm::TOKAction::Launch;
}

// The dialog and the output windows it opens take input side by side, so the dialog is not
// modal; the program goes on until the last of them has closed.
int RunWithOutputWindows(TMainForm& form)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    QObject::connect(&form, &TMainForm::AllWindowsClosed, &loop, &QEventLoop::quit);
    form.show();
    loop.exec();
    return form.LastExitCode();
}

} // namespace

int RunStartup(const TOptions& options, const TErrorReport& report)
{
    if (options.Check)
        return CheckTemplates(options.Files, options.Args, report, report, [&options](const std::string& command) {
            WriteToStandardOutput((options.PrintForShell ? ShellCommandLine(command) : command) + "\n");
        });
    TErrorText failure("");
    try {
        TFormServices services = DesktopServices(PublishParameters(options.Args, TLinuxProcessEnvironment()));
        const TEnvironment* environment = services.Environment.get();
        const auto variables = [environment](const std::string& name) { return environment->Variable(name); };
        services.Rememberer = UserRememberer(options, variables, ReportToStandardError);
        TMainForm form(std::move(services), OKAction(options));
        form.RequestFrameExtents();
        BuildDialog(&form, options.Args, RejectedBytes(options));
        // A double-click opens whatever template was downloaded; the command line, scripts and
        // the user's own file-manager actions name templates the user chose.
        if (options.FromDesktop && !TemplateIsTrusted(options.Args[0], variables))
            form.GuardUntrustedTemplate();
        if (options.ShowOutput)
            return RunWithOutputWindows(form);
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
