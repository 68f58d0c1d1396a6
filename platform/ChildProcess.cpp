#include "platform/ChildProcess.h"

#include "platform/ExecSupport.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every descriptor the start opens; all close-on-exec, so none reaches another program.
struct TPipes {
    int Null = -1;
    std::array<int, 2> Output{-1, -1};
    std::array<int, 2> Errors{-1, -1};
    std::array<int, 2> ExecError{-1, -1};
};

// What the child needs, prepared before fork: after it only async-signal-safe calls are allowed.
struct TExecution {
    const char* Path;
    std::vector<char*> Argv;
    std::vector<char*> Envp;
    int HighestDescriptor;
};

void CloseIfOpen(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void CloseAll(TPipes& pipes)
{
    CloseIfOpen(pipes.Null);
    for (auto* pair : {&pipes.Output, &pipes.Errors, &pipes.ExecError}) {
        CloseIfOpen((*pair)[0]);
        CloseIfOpen((*pair)[1]);
    }
}

bool OpenPipes(TPipes& pipes)
{
    pipes.Null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return pipes.Null >= 0 && ::pipe2(pipes.Output.data(), O_CLOEXEC) == 0
           && ::pipe2(pipes.Errors.data(), O_CLOEXEC) == 0 && ::pipe2(pipes.ExecError.data(), O_CLOEXEC) == 0;
}

// A source that is itself 0, 1 or 2 would be overwritten by an earlier dup2 (cmdform started with
// its standard descriptors closed hands out those numbers first), so such sources move up first.
int AboveStandardDescriptors(int fd)
{
    return fd > 2 ? fd : ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

[[noreturn]] void ExecuteInChild(const TExecution& execution, const TPipes& pipes)
{
    const int errorPipe = pipes.ExecError[1];
    ::setsid(); // a session and process group of its own: Stop signals the group, not cmdform
    const int sources[3] = {AboveStandardDescriptors(pipes.Null), AboveStandardDescriptors(pipes.Output[1]),
                            AboveStandardDescriptors(pipes.Errors[1])};
    for (int target = 0; target < 3; ++target) {
        if (sources[target] < 0 || ::dup2(sources[target], target) < 0)
            ReportExecFailure(errorPipe);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // An ignored signal would survive the exec. The command should end on SIGPIPE as it does in a
    // terminal, and Stop's SIGINT and SIGTERM must reach it also when cmdform was started with
    // them ignored (a script's background job ignores SIGINT).
    for (int signal : {SIGPIPE, SIGINT, SIGTERM})
        ::signal(signal, SIG_DFL);
    CloseOtherDescriptorsOnExec(execution.HighestDescriptor);
    ::execve(execution.Path, execution.Argv.data(), execution.Envp.data());
    ReportExecFailure(errorPipe);
}

int OpenPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        return static_cast<int>(fd);
    }
#else
    (void)pid;
#endif
    return -1;
}

void MakeNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

std::variant<TChildProcess, std::string> StartChild(const std::string& path, const std::vector<std::string>& arguments,
                                                    const std::vector<std::string>& environment)
{
    TPipes pipes;
    if (!OpenPipes(pipes)) {
        const int error = errno;
        CloseAll(pipes);
        return std::string(std::strerror(error));
    }
    const TExecution execution{path.c_str(), NullTerminated(arguments), NullTerminated(environment),
                               HighestDescriptor()};
    const pid_t pid = ::fork();
    if (pid == 0)
        ExecuteInChild(execution, pipes);
    const int forkError = errno;
    CloseIfOpen(pipes.Null);
    CloseIfOpen(pipes.Output[1]);
    CloseIfOpen(pipes.Errors[1]);
    CloseIfOpen(pipes.ExecError[1]);
    if (pid < 0) {
        CloseAll(pipes);
        return std::string(std::strerror(forkError));
    }
    if (const int error = ReadExecError(pipes.ExecError[0]); error != 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        CloseAll(pipes);
        return std::string(std::strerror(error));
    }
    CloseIfOpen(pipes.ExecError[0]);

    TChildProcess child;
    child.Pid = pid;
    child.PidFd = OpenPidFd(pid);
    child.Output = pipes.Output[0];
    child.Errors = pipes.Errors[0];
    MakeNonBlocking(child.Output);
    MakeNonBlocking(child.Errors);
    return child;
}

void CloseChildDescriptors(TChildProcess& child)
{
    CloseIfOpen(child.PidFd);
    CloseIfOpen(child.Output);
    CloseIfOpen(child.Errors);
}
