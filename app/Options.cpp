/*
 * Turns cmdform's command-line arguments into a TOptions: ParseOptions reads options from the
 * front until the first argument that is not one, or a "--", and keeps the rest as Args. Each
 * option sets a field; those that pick an action go through ForgetAction, so the first such action
 * given holds, while --help and --version overwrite it. A wrong option or value returns at once as
 * UsageError with a translated message, keeping what was read so far. After the loop, file-manager
 * actions and their shaping options go to CheckActions alone; everything else passes the template,
 * --check, --print, --forget and --each checks, in that order.
 */
#include "app/Options.h"

#include "app/ActionInstaller.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// Options' texts in the user's language, as UTF-8 for the terminal.
std::string Translated(const char* text)
{
    // Looks the text up in the "Options" context, the same one the QT_TRANSLATE_NOOP marks use, so
    // the message found is the one marked; toStdString gives UTF-8.
    return QCoreApplication::translate("Options", text).toStdString();
}

bool IsOption(const std::string& argument)
{
    // A lone "-" has size 1 and counts as an argument, so it can name the template; "--" passes
    // here and is handled inside the loop.
    return argument.size() > 1 && argument[0] == '-';
}

// Moves the files to be checked out of Args: everything up to a "--", which is dropped.
void SplitCheckedFiles(TOptions& options)
{
    // Example: Args {a, b, --, x, --} gives Files {a, b} and Args {x, --}, as only the first "--"
    // splits. Without any "--", every argument is a file and Args ends empty.
    const auto end = std::find(options.Args.begin(), options.Args.end(), std::string("--"));
    options.Files.assign(options.Args.begin(), end);
    // Erasing one past the "--" drops it; when none was found, end is Args.end() and must not be
    // stepped past.
    options.Args.erase(options.Args.begin(), end == options.Args.end() ? end : end + 1);
}

// --help and --version answer whatever else is asked.
void ForgetAction(TOptions& options, TOptions::TAction action)
{
    // Only a still-undecided action is replaced: after --forget, a later --list changes nothing,
    // and after --help no action option undoes it.
    if (options.Action == TOptions::ShowDialog)
        options.Action = action;
}

// Taken by value, so the options parsed so far go back together with the error.
TOptions UsageError(TOptions options, std::string error)
{
    options.Action = TOptions::UsageError;
    options.Error = std::move(error);
    return options;
}

// "--jobs N" or "--jobs=N": N in plain decimal; anything else is a usage error. Above the cap,
// the cap, and a note says so.
std::optional<std::string> ReadJobs(TOptions& options, const std::string& value)
{
    // Only digits pass, so signs, spaces and "4x" are refused here and std::stoi never sees them.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
        return QCoreApplication::translate("Options",
                                           "--jobs needs the number of runs to go at once (0: one per processor), "
                                           "not '%1'")
            .arg(QString::fromLocal8Bit(value))
            .toStdString();
    // Leading zeros are dropped before the length test, so "0007" reads as 7 and "000" as 0, one
    // run per processor.
    const size_t first = value.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : value.substr(first);
    // Four significant digits already exceed the cap, so longer values skip std::stoi, which
    // throws on a number beyond int: "99999999999" becomes 129 and is then clamped.
    options.Jobs = significant.size() > 3 ? TOptions::kMaxJobs + 1 : std::stoi(significant);
    // Example: "500" gives Jobs 128 and a Note naming 500 and 128; parsing goes on, as this is no
    // error.
    if (options.Jobs > TOptions::kMaxJobs) {
        options.Jobs = TOptions::kMaxJobs;
        options.Note = QCoreApplication::translate("Options", "--jobs %1 is more than %2: %2 runs go at once")
                           .arg(QString::fromLocal8Bit(value))
                           .arg(TOptions::kMaxJobs)
                           .toStdString();
    }
    // No message: the value was taken.
    return std::nullopt;
}

// --each needs a parameter to run for, and --jobs means nothing without --each.
TOptions CheckEach(TOptions options, bool jobsGiven)
{
    // Help, version, a forget or a usage error from CheckForgetting keep their answer; these
    // checks concern the dialog only.
    if (options.Action != TOptions::ShowDialog)
        return options;
    // Tested on jobsGiven rather than Jobs, since an explicit "--jobs 1" without --each is as
    // meaningless as any other count.
    if (jobsGiven && !options.Each)
        return UsageError(options, Translated(QT_TRANSLATE_NOOP("Options", "--jobs works with --each only")));
    // With --check, Args holds only the parameters by now; otherwise Args[0] is the template, so
    // one parameter needs two entries: "--each t.cmdform" alone has size 1 and fails.
    const bool noParameter = options.Check ? options.Args.empty() : options.Args.size() < 2;
    if (options.Each && noParameter)
        return UsageError(
            options,
            Translated(
                options.Check
                    ? QT_TRANSLATE_NOOP("Options", "--check --each needs the parameters after \"--\", one run each")
                    : QT_TRANSLATE_NOOP("Options", "--each needs at least one file after the template, one run each")));
    return options;
}

TOptions CheckForgetting(TOptions options)
{
    // Forget takes its template files from Args; a --forget-all after --forget does not count, as
    // ForgetAction keeps the first.
    if (options.Action == TOptions::Forget && options.Args.empty())
        return UsageError(options,
                          Translated(QT_TRANSLATE_NOOP(
                              "Options", "--forget needs the template file whose values are to be forgotten")));
    if (options.Action == TOptions::ForgetAll && !options.Args.empty())
        return UsageError(options, Translated(QT_TRANSLATE_NOOP("Options", "--forget-all takes no template file")));
    return options;
}

// A comma-separated list, empty items dropped.
std::vector<std::string> CommaList(const std::string& value)
{
    // The loop runs while start is at most the size, so the piece after the last comma is read
    // too; find's npos is clamped to the size.
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(',', start), value.size());
        // Example: "a,,b," yields {a, b}, as the empty pieces between and after the commas have
        // end equal to start. An empty value yields no items.
        if (end > start)
            items.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// The options of an action that take a value: "--name TEXT" or "--name=TEXT".
const char* const kActionValueOptions[] = {
    "--install-action", "--uninstall-action", "--name", "--for", "--files", "--mime"};

std::optional<std::string> ValueOption(const std::string& option)
{
    for (const char* name : kActionValueOptions) {
        // The "=" must follow the whole name, so "--names" matches nothing and ends as an unknown
        // option; the name returned lets the caller tell the two forms apart.
        if (option == name || option.starts_with(std::string(name) + "="))
            return name;
    }
    return std::nullopt;
}

std::optional<std::string> UnknownManager(const std::vector<std::string>& managers)
{
    for (const std::string& manager : managers) {
        // Names are compared exactly as typed; the first unknown one is reported, even when known
        // ones follow it.
        const std::vector<std::string>& known = FileManagerNames();
        if (std::find(known.begin(), known.end(), manager) == known.end())
            return manager;
    }
    return std::nullopt;
}

// Stores the value of an action's option; a usage error's text when it is wrong.
std::optional<std::string> ReadActionValue(TOptions& options, const std::string& name, const std::string& value)
{
    TActionOptions& actions = options.Actions;
    if (name == "--install-action" || name == "--uninstall-action") {
        // Through ForgetAction an action chosen earlier stays, but Target still takes this value.
        ForgetAction(options, name == "--install-action" ? TOptions::InstallAction : TOptions::UninstallAction);
        actions.Target = value;
    } else if (name == "--name")
        actions.Name = value;
    else if (name == "--files")
        actions.Patterns = CommaList(value);
    else if (name == "--mime")
        actions.Types = CommaList(value);
    else if (name == "--for") {
        // Unknown names are reported first; "--for=" and "--for ,," both yield no names and get
        // the --for message below rather than the generic one.
        actions.Managers = CommaList(value);
        if (std::optional<std::string> unknown = UnknownManager(actions.Managers))
            return QCoreApplication::translate("Options", "--for knows no file manager '%1' (it knows %2)")
                .arg(QString::fromLocal8Bit(*unknown), QString::fromStdString(FileManagerList()))
                .toStdString();
        if (actions.Managers.empty())
            return Translated(QT_TRANSLATE_NOOP("Options", "--for needs the file managers, separated by commas"));
    }
    // --files and --mime may be empty, giving no patterns or types; every other value must be
    // non-empty. Example: "--name=" gets "--name needs a value".
    if (value.empty() && name != "--files" && name != "--mime")
        return QCoreApplication::translate("Options", "%1 needs a value")
            .arg(QString::fromStdString(name))
            .toStdString();
    return std::nullopt;
}

bool IsActionsAnswer(TOptions::TAction action)
{
    // These actions take their target as an option value, or none, so no template follows them and
    // the dialog checks do not apply.
    return action == TOptions::InstallAction || action == TOptions::UninstallAction || action == TOptions::ListActions
           || action == TOptions::ListTemplates;
}

// The options that shape an action mean nothing without --install-action, and the action is
// installed from one template, nothing after it.
TOptions CheckActions(TOptions options, const std::vector<std::string>& shaping)
{
    // Help and version answer even when shaping options or stray arguments were given.
    if (options.Action == TOptions::UsageError || options.Action == TOptions::ShowHelp
        || options.Action == TOptions::ShowVersion)
        return options;
    // Example: "--folders --name X" without --install-action reports "--folders works with
    // --install-action only", the first shaping option given. A forget, --uninstall-action or a
    // listing with shaping options fails here too.
    if (options.Action != TOptions::InstallAction && !shaping.empty())
        return UsageError(options, QCoreApplication::translate("Options", "%1 works with --install-action only")
                                       .arg(QString::fromStdString(shaping.front()))
                                       .toStdString());
    // Example: "--list grep" leaves Args {grep}, reported as unexpected argument 'grep'; the
    // install target comes with --install-action, so nothing may follow that either.
    if (IsActionsAnswer(options.Action) && !options.Args.empty())
        return UsageError(options, QCoreApplication::translate("Options", "unexpected argument '%1'")
                                       .arg(QString::fromLocal8Bit(options.Args.front()))
                                       .toStdString());
    return options;
}

} // namespace

// The loop returns on the first wrong option; the checks after it run in a fixed order, and the
// first that fails decides the message.
TOptions ParseOptions(const std::vector<std::string>& arguments)
{
    TOptions options;
    // Kept apart from Jobs because the default 1 cannot tell an explicit "--jobs 1" from none.
    bool jobsGiven = false;
    std::vector<std::string> shaping; // the options given that only shape an action
    size_t i = 0;
    // i outlives the loop, marking where the template starts. Once a non-option is seen,
    // everything after it is an argument, even "--help".
    for (; i < arguments.size() && IsOption(arguments[i]); ++i) {
        const std::string& option = arguments[i];
        if (option == "--") {
            // break skips the loop's own ++i, so this step is what keeps the "--" out of Args.
            ++i;
            break;
        }
        // Help and version overwrite any action, but parsing goes on, so "--help --bogus" still
        // ends as a usage error.
        if (option == "-h" || option == "--help")
            options.Action = TOptions::ShowHelp;
        else if (option == "-V" || option == "--version")
            options.Action = TOptions::ShowVersion;
        else if (option == "-p" || option == "--print")
            options.Print = true;
        else if (option == "--print=shell")
            options.Print = options.PrintForShell = true;
        else if (option == "--check")
            options.Check = true;
        else if (option == "--remember")
            options.Remember = true;
        else if (option == "--forget" || option == "--forget-all")
            ForgetAction(options, option == "--forget" ? TOptions::Forget : TOptions::ForgetAll);
        else if (option == "-o" || option == "--show-output")
            options.Output = TOutputMode::Always;
        else if (option == "-e" || option == "--show-errors")
            options.Output = TOutputMode::Errors;
        else if (option == "--no-output")
            options.Output = TOutputMode::Never;
        else if (option == "--from-desktop")
            options.FromDesktop = true;
        else if (option == "--each")
            options.Each = true;
        else if (option == "--list-actions" || option == "--list")
            ForgetAction(options, option == "--list" ? TOptions::ListTemplates : TOptions::ListActions);
        else if (option == "--folders" || option == "--force" || option == "--link") {
            (option == "--folders" ? options.Actions.Folders
             : option == "--force" ? options.Actions.Force
                                   : options.Actions.Link) = true;
            // Recorded so that CheckActions can demand --install-action for it.
            shaping.push_back(option);
        } else if (const std::optional<std::string> name = ValueOption(option)) {
            // The separate form takes the next argument whatever it looks like, even "-x"; the
            // joined form takes everything after the first "=", which may be empty.
            const bool separate = option == *name;
            if (separate && i + 1 == arguments.size())
                return UsageError(options, QCoreApplication::translate("Options", "%1 needs a value")
                                               .arg(QString::fromStdString(*name))
                                               .toStdString());
            const std::string value = separate ? arguments[++i] : option.substr(name->size() + 1);
            if (std::optional<std::string> error = ReadActionValue(options, *name, value))
                return UsageError(options, std::move(*error));
            // These two name the action itself, so only the other four count as shaping.
            if (*name != "--install-action" && *name != "--uninstall-action")
                shaping.push_back(*name);
        } else if (option == "--jobs" || option.starts_with("--jobs=")) {
            // substr(7) skips "--jobs="; "--jobs=" alone passes an empty value, which ReadJobs
            // refuses.
            const bool separate = option == "--jobs";
            if (separate && i + 1 == arguments.size())
                return UsageError(
                    options, Translated(QT_TRANSLATE_NOOP("Options", "--jobs needs the number of runs to go at once")));
            jobsGiven = true;
            if (std::optional<std::string> error = ReadJobs(options, separate ? arguments[++i] : option.substr(7)))
                return UsageError(options, std::move(*error));
        } else {
            // Any other word with a leading "-" before the template ends parsing, single-letter
            // forms not listed above included.
            options.Action = TOptions::UsageError;
            options.Error = QCoreApplication::translate("Options", "unknown option '%1'")
                                .arg(QString::fromLocal8Bit(option))
                                .toStdString();
            return options;
        }
    }
    // Args starts at the first non-option, or right after the "--" that ended the options.
    options.Args.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    // With an action of file managers or any shaping option, the template and --check rules below
    // are skipped and CheckActions alone decides.
    if (IsActionsAnswer(options.Action) || !shaping.empty())
        return CheckActions(options, shaping);
    // With --check, a leading "--" means parameters without templates. Example: "--check -- -- x":
    // the first "--" ends the options, Args is {--, x}, so there is no template.
    const bool noTemplate = options.Args.empty() || (options.Check && options.Args.front() == "--");
    // Only the dialog needs a template; a Forget without one stays Forget for CheckForgetting to
    // report.
    if (options.Action == TOptions::ShowDialog && noTemplate)
        options.Action = TOptions::MissingTemplate;
    else if (options.Check)
        SplitCheckedFiles(options);
    // One watches the command run, the other only prints it: together they ask for two things.
    if (options.Print && options.Action == TOptions::ShowDialog && options.Output == TOutputMode::Always)
        return UsageError(
            options, Translated(QT_TRANSLATE_NOOP("Options", "--show-output and --print cannot be used together")));
    // --no-output with --print is accepted, as Never watches nothing; an Output left unset
    // compares unequal to both modes.
    if (options.Print && options.Action == TOptions::ShowDialog && options.Output == TOutputMode::Errors)
        return UsageError(
            options, Translated(QT_TRANSLATE_NOOP("Options", "--show-errors and --print cannot be used together")));
    // CheckForgetting runs first; a usage error it returns is no longer ShowDialog, so CheckEach
    // hands it back unchanged.
    return CheckEach(CheckForgetting(options), jobsGiven);
}

std::string UsageHint()
{
    // The program name is fixed in the text, not taken from the command line.
    return Translated(QT_TRANSLATE_NOOP("Options", "Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...\n"
                                                   "Try 'cmdform --help' for more information.\n"));
}

std::string HelpText()
{
    // One message per section, so that a translator sees each whole and the columns can be kept.
    static const char* const sections[] = {
        QT_TRANSLATE_NOOP("Options", R"(Usage: cmdform [OPTION]... TEMPLATE-FILE [ARGUMENT]...
  or:  cmdform --check TEMPLATE-FILE... [-- ARGUMENT...]
Shows a dialog built from the first line of TEMPLATE-FILE and, on OK, runs the
command line made of the template's text and the values entered.
)"),
        QT_TRANSLATE_NOOP("Options", R"(Options (only before TEMPLATE-FILE; everything after it is an argument):
  -e, --show-errors  on OK, run the command without a window, keeping what it
                     writes; only if it fails, show that and its status in a
                     window; cmdform exits with the status of a failed run
  -o, --show-output  on OK, run the command and show its output, errors and
                     exit status in a window; cmdform exits with its status
      --no-output    on OK, start the command on its own, nothing kept (the
                     default unless the settings say output=); the last of
                     -e, -o and --no-output counts
  -p, --print        on OK, print the command line instead of running it
      --print=shell  the same, each argument quoted for a POSIX shell, to paste
                     into one or to run with sh -c
      --check        load each TEMPLATE-FILE without showing it, with the
                     ARGUMENTs after "--" as its parameters; print the command
                     line OK would run with the initial values (one line per
                     template; with --print=shell quoted for a shell), report
                     what keeps it from opening or OK from working, and warn
                     where it looks mistyped, each with FILE:1:COLUMN
      --each         on OK, run the command once for each ARGUMENT, with that
                     argument alone as %1% (and %1:dir%, ...): a value the
                     template gave follows each argument, a value typed holds
                     for every run; the runs show in a batch window, which
                     closes itself when every run succeeded (but with -o);
                     with --print and --check, one command line per run
      --jobs N       with --each, run N commands at once (1 by default; 0: one
                     per processor; at most 128), started in ARGUMENT order
      --remember     keep the values of each OK and show them when the template
                     is opened again; text, path and combo fields list the
                     values used last (Down opens the list)
      --forget       forget the values kept for TEMPLATE-FILE (one or more)
                     and exit
      --forget-all   forget the values kept for every template and exit
      --from-desktop the desktop opened TEMPLATE-FILE (its double-click gives
                     this): unless the template is trusted, the dialog shows
                     its line and the first OK asks before running anything.
                     Trusted are executable templates (chmod +x) and those in
                     ~/.local/share/cmdform/templates/, ~/.config/cmdform/ or
                     the system's cmdform folders ($XDG_DATA_DIRS/cmdform/)
  -h, --help         show this help and exit
  -V, --version      show the version and exit
      --             end of options
)"),
        QT_TRANSLATE_NOOP("Options", R"(Options for file managers:
      --install-action TEMPLATE-FILE
                     make the template an entry of the file managers' context
                     menus for this user, which opens its dialog with the
                     selected files as arguments (absolute paths); every file
                     written is listed. The entry passes on the options
                     -e, -o, --no-output, --each, --jobs and --remember given
                     with it. The template is copied into
                     ~/.local/share/cmdform/templates/ unless it is in a
                     folder of templates already
      --name TEXT    the entry's text (the template's file name without its
                     extension by default)
      --for MANAGERS the file managers to write for, separated by commas:
                     nautilus, nemo, caja, thunar, dolphin, pcmanfm-qt (those
                     found on PATH by default)
      --files PATTERNS
                     offer the entry on files whose names match, as in
                     '*.jpg,*.png' (Thunar, Caja, PCManFM-Qt; Nemo takes *.EXT)
      --mime TYPES   offer the entry on files of these types, as in
                     image/*,text/plain (Nemo, Caja, PCManFM-Qt, Dolphin;
                     Thunar by its kinds of file)
      --folders      offer the entry on folders too
      --force        replace an entry of the same name, or a file in its place
      --link         leave the template where it is instead of copying it
      --list-actions list the entries installed: name, file manager, file
      --uninstall-action NAME
                     remove what --install-action wrote for NAME, nothing else
      --list         list the templates found by name: a TEMPLATE-FILE without
                     a "/" that is no file here is looked up in
                     $XDG_DATA_HOME/cmdform/templates/, then in
                     $XDG_DATA_DIRS/cmdform/templates/ (grep: grep.cmdform)
)"),
        QT_TRANSLATE_NOOP("Options", R"(Template language:
  Text outside <...> is literal command text; <<> stands for < and <>> for >.
  <KIND|CAPTION|...> defines an input; "@" before the kind gives it the focus.
    <It|Caption>  <It|->                 caption line, separator line
    <Is|Name|initial text>               text field
    <Ip|File|initial path>               path field with file-system completion
    <Ic|Browser|firefox|chromium>        editable combo box
    <Im|Mode|Fast|-f|Slow|-s>            pick-only list: shown text, value, ...
    <Ix|Verbose|-v|-q>                   check box: checked, unchecked value
    <Ir|Level|Low|1|High|2>              radio buttons: text, value, ...
    <2>                                  the value of the second definition again
  %1%, %2%, ... are the arguments; %1*% is every argument from the first on,
  each quoted; %1:dir%, %1:name%, %1:stem%, %1:ext% are the parts of %1% as a
  file name (a.tar.gz: a.tar and .gz), %1:path% is %1% as an absolute path
  (the current folder in front); %CMDFORM_TEMPLATE% and %CMDFORM_DIR%
  are the template's path and folder; any %NAME% of the environment is
  replaced by its value. In a path field, ~/ is the home folder.
)"),
        QT_TRANSLATE_NOOP("Options",
                          R"(Settings, in $XDG_CONFIG_HOME/cmdform/cmdform.conf (~/.config/cmdform/cmdform.conf):
  remember=true  as --remember, for every template
  history=0      keep the values but no lists (history=N: lists of N values;
                 10 by default, at most 50)
  output=errors  what OK does without -e, -o or --no-output: never (start the
                 command on its own; the default), errors (as -e), always
                 (as -o)
  notify-after=N a command run with -e or -o that took N seconds or more and
                 ends while no window of cmdform is active is announced in a
                 desktop notification (10 by default; 0: never)
Kept values are in $XDG_STATE_HOME/cmdform (~/.local/state/cmdform).
)"),
        QT_TRANSLATE_NOOP("Options", R"(Keys: Enter = OK; Shift+OK runs and keeps the dialog open; Alt+OK shows the
command line; Escape = Cancel; F4 in a path field (or its "..." button) opens
the file chooser; Shift+F4 picks a folder instead of a file, or the other way.
)"),
        QT_TRANSLATE_NOOP("Options", R"(Exit status:
  0  the command was started, or the dialog was closed (with --print: OK)
  1  an error kept the dialog from opening (with --print: also Cancel;
     with --check: a file has an error; warnings alone leave 0)
  2  the command line was wrong
  N  with --show-output: the status of the last command run (128 + signal
     number when a signal ended it); 0 when none ran; with --show-errors:
     the status of the last run that failed, 0 when none failed
  143, 129  with -e or -o, cmdform was sent SIGTERM or SIGHUP: it ended and
     left the commands still running to run on
  With --each: 0 when every run succeeded, 123 when any failed (as xargs
  says it), 130 when the user stopped the runs
)"),
    };
    // Sections are translated at each call, so the translator installed then applies; each section
    // ends in a newline, and the "\n" put between them leaves one blank line.
    std::string help;
    for (const char* section : sections)
        help += (help.empty() ? "" : "\n") + Translated(section);
    return help;
}
