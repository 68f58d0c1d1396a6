// cmdform <template-file> [argument ...]: shows the template's dialog and runs the command it builds.

#include "app/ActionInstaller.h"
#include "app/MessageBoxes.h"
#include "app/MissingTemplate.h"
#include "app/Options.h"
#include "app/PlatformChoice.h"
#include "app/Startup.h"
#include "app/StartupTrace.h"
#include "app/TemplateLookup.h"
#include "app/Translations.h"
#include "app/UserRememberer.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/ProcessEnvironment.h"
#include "platform/StandardStreams.h"
#include "platform/XDisplayProbe.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

bool DisplayConfigured(const TVariableLookup& variable)
{
    return variable("QT_QPA_PLATFORM") || variable("DISPLAY") || variable("WAYLAND_DISPLAY");
}

bool gQuietStartup = false;

// Qt aborts with a core dump when it cannot reach the display; say why and exit instead.
void ExitOnFatalStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!gQuietStartup || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "cmdform: cannot open the dialog: no display could be reached\n");
        std::fflush(stderr);
        ::_exit(1);
    }
}

// Whether the answer needs the widgets: the dialog, a check (which builds it unseen), or the box
// that tells a start from the desktop how to give a template.
bool NeedsWidgets(const TOptions& options, const TVariableLookup& variable)
{
    switch (options.Action) {
    case TOptions::ShowDialog:
        return options.Check || DisplayConfigured(variable);
    case TOptions::MissingTemplate:
        return MissingTemplateNeedsBox(options.Check, ::isatty(STDERR_FILENO), DisplayConfigured(variable));
    default:
        return false;
    }
}

// The answers of the file-manager actions: the files on standard output, errors on standard error.
TActionStreams ActionStreams()
{
    return {[](const std::string& line) { std::printf("%s\n", line.c_str()); },
            [](const std::string& message) { std::fprintf(stderr, "cmdform: %s\n", message.c_str()); }};
}

// --help, --version, forgetting, usage errors and a dialog without a display: what NeedsWidgets
// leaves, answered in the user's language (which needs an application object).
int AnswerWithoutDialog(const TOptions& options, const TVariableLookup& variable)
{
    switch (options.Action) {
    case TOptions::ShowHelp:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case TOptions::ShowVersion:
        std::printf("cmdform %s\n", CMDFORM_VERSION);
        return 0;
    case TOptions::UsageError:
        std::fprintf(stderr, "cmdform: %s\n%s", options.Error.c_str(), UsageHint().c_str());
        return 2;
    case TOptions::MissingTemplate:
        return ReportMissingTemplate(nullptr);
    case TOptions::Forget:
    case TOptions::ForgetAll:
        return ForgetRememberedValues(options, variable, [](const std::string& message) {
            std::fprintf(stderr, "cmdform: %s\n", message.c_str());
        });
    case TOptions::InstallAction:
        return InstallAction(options, variable, ActionStreams());
    case TOptions::UninstallAction:
        return UninstallAction(options.Actions.Target, variable, ActionStreams());
    case TOptions::ListActions:
        return ListActions(variable, ActionStreams());
    case TOptions::ListTemplates:
        for (const TNamedTemplate& found : ListTemplates(variable))
            std::printf("%s\t%s\n", found.Name.c_str(), found.Path.c_str());
        return 0;
    case TOptions::ShowDialog:
        break;
    }
    std::fprintf(
        stderr, "cmdform: %s\n",
        qPrintable(QCoreApplication::translate("main", "cannot open the dialog: no display (DISPLAY is not set)")));
    return 1;
}

// What the options gave up on without failing (a --jobs above the cap), in the user's language.
void PrintNote(const TOptions& options)
{
    if (!options.Note.empty())
        std::fprintf(stderr, "cmdform: %s\n", options.Note.c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    PrepareStandardStreams();
    TraceMark("main");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const TOptions options = ParseOptions(arguments);
    const TLinuxProcessEnvironment process;
    const TVariableLookup variable = [&process](const std::string& name) {
        return process.GetEnvironmentVariable(name);
    };
    if (!NeedsWidgets(options, variable)) {
        static int coreArgc = 1;
        const QCoreApplication core(coreArgc, argv);
        const TTranslations translations(variable);
        // Parsed again now that the catalogues are loaded, so that a usage error is translated.
        const TOptions translated = ParseOptions(arguments);
        PrintNote(translated);
        return AnswerWithoutDialog(translated, variable);
    }
    // A check builds the dialog without showing it, so it needs no display.
    // Its output is its verdict alone: Qt's start-up notes are left out.
    if (options.Check) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        gQuietStartup = true;
    }

    // Qt sees only the program name and the platform chosen here: every argument belongs to the
    // template, whatever it looks like. The choice goes on Qt's command line, not into the
    // environment, so that the commands the dialog starts make their own.
    static std::string platform = ChoosePlatform(variable, XDisplayReachable);
    static char platformOption[] = "-platform";
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr, nullptr, nullptr};
    if (!platform.empty()) {
        qtArgv[qtArgc++] = platformOption;
        qtArgv[qtArgc++] = platform.data();
    }
    // Loading fontconfig's configuration overlaps Qt's start: the X connection's round trips
    // leave the processor idle, and a second core may be free.
    TFontConfigWarmUp fontConfig;
    qInstallMessageHandler(ExitOnFatalStartupMessage);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);
    TraceMark("QApplication");
    TraceFirstWindow();
    fontConfig.Wait();
    TraceMark("fontconfig");
    // A check's verdict stays in English, as its template errors do, for a search to find.
    std::optional<TTranslations> translations;
    if (!options.Check)
        translations.emplace(variable);
    TraceMark("translations");
    // Parsed again only for a note to give, so that it is in the language just loaded.
    PrintNote(translations && !options.Note.empty() ? ParseOptions(arguments) : options);

    TQtMessageBoxes boxes;
    if (options.Action == TOptions::MissingTemplate)
        return ReportMissingTemplate(&boxes);
    if (options.Check)
        return RunStartup(options, ReportToStandardError);
    return RunStartup(options, [&boxes](const TErrorText& error) { ReportStartupError(error, boxes); });
}
