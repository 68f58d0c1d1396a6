#pragma once
// TLauncher: starts a program with its arguments, or has the desktop open the document or URL a
// command names; the core hands it what it split off the command line.

#include "core/Translation.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class TEnvironment;

/// A program started as cmdform's own child, its standard output on a pipe or a terminal, its
/// standard error on a pipe. The descriptors belong to whoever holds the structure
/// (TWatchedProcess takes them over).
struct TChildProcess {
    pid_t Pid = -1;
    int PidFd = -1;  ///< readable once the child has ended; -1 on a kernel without pidfd_open
    int Output = -1; ///< where the child's standard output is read, non-blocking
    int Errors = -1; ///< read end of the child's standard error, non-blocking
    /// Output is the master of the pseudo-terminal that is the child's standard input and output
    /// and its controlling terminal: what is written to it is what the child reads.
    bool Terminal = false;
};

/// Where a watched program's standard input and output go.
enum class TWatchedStreams {
    /// A pseudo-terminal, as in a terminal window (--show-output): TERM and the pagers are set as
    /// core/TerminalVariables says.
    Terminal,
    /// Input from /dev/null and output on a pipe, the environment as a plain start gives it
    /// (--show-errors): the program runs as it would on its own, and its output is kept.
    Pipes,
};

/// What a watched start gave: the text for the user when it failed; otherwise the child to watch,
/// or none when the desktop opened a document through a process that is not cmdform's.
struct TWatchedStart {
    std::optional<std::string> Failure;
    std::optional<TChildProcess> Child;
};

class TLauncher {
public:
    virtual ~TLauncher() = default;
    /// Starts program (a name that is not empty) with arguments, which follow it as argv[1] on, or
    /// opens the document, folder or URL that program names, with the variables of environment,
    /// and returns without waiting for it. The text for the user when that failed, naming the
    /// program.
    virtual std::optional<std::string> Open(const std::string& program, const std::vector<std::string>& arguments,
                                            const TEnvironment& environment) = 0;
    /// As Open, but what is started stays cmdform's child, with its standard input and output
    /// where streams says and its errors on a pipe. A launcher that cannot do that opens as Open
    /// does and returns no child.
    virtual TWatchedStart OpenWatched(const std::string& program, const std::vector<std::string>& arguments,
                                      const TEnvironment& environment, TWatchedStreams streams)
    {
        (void)streams;
        return TWatchedStart{Open(program, arguments, environment), std::nullopt};
    }
};

/// "Cannot run "program": reason", the text a failed start begins with.
inline std::string CannotRun(const std::string& program, const std::string& reason)
{
    return WithArguments(TranslatedText("Launcher", "Cannot run \"%1\": %2"), {program, reason});
}
