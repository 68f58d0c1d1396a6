#include "platform/DetachedProcess.h"

#include "platform/ExecSupport.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the children need, prepared before fork: after it only async-signal-safe calls are allowed.
struct TExecution {
    const char* Path;
    std::vector<char*> Argv;
    std::vector<char*> Envp;
    int HighestDescriptor;
    int ErrorPipe; // write end; the exec closes it, a failure writes errno to it
};

[[noreturn]] void ExecuteInGrandchild(const TExecution& execution)
{
    ::setsid(); // leaves cmdform's session: Ctrl+C on cmdform's terminal no longer reaches it
    const pid_t grandchild = ::fork();
    if (grandchild < 0)
        ReportExecFailure(execution.ErrorPipe);
    if (grandchild > 0)
        ::_exit(0);

    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    CloseOtherDescriptorsOnExec(execution.HighestDescriptor);
    ::execve(execution.Path, execution.Argv.data(), execution.Envp.data());
    ReportExecFailure(execution.ErrorPipe);
}

std::string ErrorText(int error) { return std::strerror(error); }

} // namespace

std::optional<std::string> StartDetached(const std::string& path, const std::vector<std::string>& arguments,
                                         const std::vector<std::string>& environment)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return ErrorText(errno);
    const TExecution execution{path.c_str(), NullTerminated(arguments), NullTerminated(environment),
                               HighestDescriptor(), pipe[1]};

    const pid_t child = ::fork();
    if (child == 0)
        ExecuteInGrandchild(execution);
    const int forkError = errno;
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return ErrorText(forkError);
    }
    // The child only forks and exits, so this wait is short and leaves no zombie behind.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    const int error = ReadExecError(pipe[0]);
    ::close(pipe[0]);
    if (error != 0)
        return ErrorText(error);
    return std::nullopt;
}
