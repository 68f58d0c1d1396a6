#pragma once
// TDesktopLauncher: the Linux launcher; finds and starts programs without a shell, hands documents
// to the desktop.

#include "core/Launcher.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QUrl;
class TEnvironment;

/// Why program would not start for want of it, looked up as the launcher looks it up: a bare
/// name that PATH does not have, a path that names nothing; none for a program, file, folder
/// or URL that is there.
std::optional<std::string> MissingProgram(const std::string& program, const TEnvironment& environment);

class TDesktopLauncher : public TLauncher {
public:
    /// Opens a document, folder or URL with its default application and the variables of
    /// environment; false when none could be started.
    using TOpener = std::function<bool(const QUrl& url, const TEnvironment& environment)>;

    /// Without an opener, documents go to xdg-open from PATH, started as a program is; only
    /// without xdg-open to QDesktopServices::openUrl, which does not see the parameters.
    explicit TDesktopLauncher(TOpener opener = {});

    /// A program with "/" is a path, any other a name looked up in PATH; an executable regular
    /// file is started detached, with program as argv[0] and the arguments after it. Otherwise,
    /// and only without arguments, an existing file or folder (for a bare name: of the current
    /// folder) or a URL with a scheme (blanks and other bytes a URL cannot hold percent-encoded)
    /// goes to the opener; with arguments it is refused, never opened without them. A script
    /// ("#!") without the execute bit is refused, and so is a bare name that PATH does not have
    /// ("Cannot run "mytool": not found in PATH"), a folder given arguments, and a NUL byte anywhere, which would cut
    /// an argument short. The environment is cut to what fits beside the arguments (TEnvironment::Block); arguments
    /// that alone do not fit are refused. xdg-open, when it is the opener, is waited for a
    /// moment, so that its failure is reported.
    std::optional<std::string> Open(const std::string& program, const std::vector<std::string>& arguments,
                                    const TEnvironment& environment) override;
    /// As Open, with the program (or xdg-open for a document) as a watched child. On a terminal
    /// it is told so (TERM, the pagers); on pipes its environment is the one Open gives.
    TWatchedStart OpenWatched(const std::string& program, const std::vector<std::string>& arguments,
                              const TEnvironment& environment, TWatchedStreams streams) override;

    /// Where a watched start puts the child it started, and on what streams.
    struct TWatch {
        std::optional<TChildProcess>* Child;
        TWatchedStreams Streams;
    };

private:
    std::optional<std::string> Start(const std::string& program, const std::vector<std::string>& arguments,
                                     const TEnvironment& environment, const TWatch* watch);
    std::optional<std::string> Run(const std::string& program, const std::string& path,
                                   const std::vector<std::string>& arguments, const TEnvironment& environment,
                                   const TWatch* watch);
    std::optional<std::string> OpenAsDocument(const std::string& program, const QUrl& url,
                                              const TEnvironment& environment, const TWatch* watch);
    bool OpenDocument(const QUrl& url, const TEnvironment& environment, const TWatch* watch);

    TOpener FOpener;
    bool FOwnOpener; ///< no opener was given: documents go to xdg-open
};
