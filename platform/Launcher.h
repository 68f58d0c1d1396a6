#pragma once
// TLauncher: the desktop's default action on a program part and a parameter part of a command line.

#include <optional>
#include <string>
#include <sys/types.h>

class TEnvironment;

/// A program started as cmdform's own child, its standard output and error on pipes. The
/// descriptors belong to whoever holds the structure (TWatchedProcess takes them over).
struct TChildProcess {
    pid_t Pid = -1;
    int PidFd = -1;  ///< readable once the child has ended; -1 on a kernel without pidfd_open
    int Output = -1; ///< read end of the child's standard output, non-blocking
    int Errors = -1; ///< read end of the child's standard error, non-blocking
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
    /// Starts the program, or opens the document, folder or URL, that programPart names, with the
    /// variables of environment, and returns without waiting for it. The text for the user when
    /// that failed, naming the program.
    virtual std::optional<std::string> Open(const std::string& programPart, const std::string& parameterPart,
                                            const TEnvironment& environment) = 0;
    /// As Open, but what is started stays cmdform's child, with its output and errors on pipes.
    /// A launcher that cannot do that opens as Open does and returns no child.
    virtual TWatchedStart OpenWatched(const std::string& programPart, const std::string& parameterPart,
                                      const TEnvironment& environment)
    {
        return TWatchedStart{Open(programPart, parameterPart, environment), std::nullopt};
    }
};
