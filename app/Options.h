#pragma once
// TOptions: what cmdform's own arguments ask for: the options before the template file, then the
// template file and its parameters.

#include <optional>
#include <string>
#include <vector>

/// What OK does with the command it runs.
enum class TOutputMode {
    Never,  ///< started on its own, nothing watched (the classic start; --no-output)
    Errors, ///< watched without a window; a window only when it fails (--show-errors)
    Always, ///< watched in a window that shows its output (--show-output)
};

/// What --install-action, --uninstall-action and their options ask for.
struct TActionOptions {
    std::string Target;                ///< the template to install, or the action to remove
    std::optional<std::string> Name;   ///< --name
    std::vector<std::string> Managers; ///< --for; none: the file managers found on PATH
    std::vector<std::string> Patterns; ///< --files
    std::vector<std::string> Types;    ///< --mime
    bool Folders = false;              ///< --folders
    bool Force = false;                ///< --force: replace an action of the same name
    bool Link = false;                 ///< --link: the template stays where it is
};

struct TOptions {
    enum TAction {
        ShowDialog,
        ShowHelp,
        ShowVersion,
        UsageError,
        MissingTemplate,
        Forget,
        ForgetAll,
        InstallAction,
        UninstallAction,
        ListActions,
        ListTemplates,
    };

    TAction Action = ShowDialog;
    bool Print = false;         ///< OK prints the command line instead of running it
    bool PrintForShell = false; ///< --print=shell: printed as its arguments quoted for a POSIX shell
    bool Check = false;         ///< load each template without showing it, report errors and warnings
    bool Remember = false;      ///< remember the values of an OK for the next opening of the template
    /// -o, -e or --no-output, the last of them given; none leaves it to the settings file.
    std::optional<TOutputMode> Output;
    /// The desktop opened the template (a double-click): one that is not trusted shows its line
    /// and asks before its command first runs.
    bool FromDesktop = false;
    /// --each: OK runs the command once for each parameter, that parameter alone as "1".
    bool Each = false;
    /// --jobs: how many runs of --each go at once; 0: one per processor. At most kMaxJobs.
    int Jobs = 1;
    static constexpr int kMaxJobs = 128;
    /// The template file, then its parameters, exactly as given. With Check: the parameters
    /// alone; for Forget, the template files.
    std::vector<std::string> Args;
    /// With Check: the template files, each checked with Args as its parameters.
    std::vector<std::string> Files;
    /// For the actions of file managers.
    TActionOptions Actions;
    /// For UsageError: what is wrong.
    std::string Error;
    /// What was changed in what was asked, for standard error (a --jobs above kMaxJobs).
    std::string Note;
};

/// Options are recognised only before the template file; "--" ends them. With --check every
/// argument after the options is a template file, up to a "--" that starts the parameters.
/// Without a template file the dialog cannot open: MissingTemplate, unless help or the version
/// was asked for.
TOptions ParseOptions(const std::vector<std::string>& arguments);

/// The text of --help.
std::string HelpText();
/// "Usage: …" and the hint to --help, for a usage error.
std::string UsageHint();
