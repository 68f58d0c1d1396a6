#include "platform/ChildProcess.h"

#include "platform/ExecSupport.h"

#include <array>
#include <cerrno>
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

bool OpenPipe(std::array<int, 2>& ends)
{
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        return false;
    ends[0] = AboveStandardStreams(ends[0]);
    ends[1] = AboveStandardStreams(ends[1]);
    return ends[0] >= 0 && ends[1] >= 0;
}

// None of them takes a standard stream's number, which the child sets last.
bool OpenPipes(TPipes& pipes)
{
    pipes.Null = AboveStandardStreams(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    return pipes.Null >= 0 && OpenPipe(pipes.Output) && OpenPipe(pipes.Errors) && OpenPipe(pipes.ExecError);
}

[[noreturn]] void ExecuteInChild(const TExecution& execution, const TPipes& pipes)
{
    const int errorPipe = pipes.ExecError[1];
    ::setsid(); // a session and process group of its own: Stop signals the group, not cmdform
    if (!SetStandardStreams({pipes.Null, pipes.Output[1], pipes.Errors[1]}))
        ReportExecFailure(errorPipe);
    // The command should end on a broken pipe or Ctrl+C as it does in a terminal.
    ResetSignals();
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
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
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
