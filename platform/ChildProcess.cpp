#include "platform/ChildProcess.h"

#include "platform/ExecSupport.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

// Every descriptor the start opens; all close-on-exec, so none reaches another program.
struct TPipes {
    int Null = -1;
    int Master = -1; ///< a pseudo-terminal's master, when the child gets one
    int Slave = -1;
    std::array<int, 2> Output{-1, -1};
    std::array<int, 2> Errors{-1, -1};
    std::array<int, 2> ExecError{-1, -1};
};

// What the child needs, prepared before it starts: in it only async-signal-safe calls are allowed.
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
    CloseIfOpen(pipes.Master);
    CloseIfOpen(pipes.Slave);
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

// A new pseudo-terminal: its master for cmdform, its slave opened without becoming cmdform's
// controlling terminal, line editing that knows UTF-8, and a terminal's usual size until the
// window tells its own.
bool OpenTerminal(TPipes& pipes)
{
    pipes.Master = AboveStandardStreams(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    char name[128];
    if (pipes.Master < 0 || ::grantpt(pipes.Master) != 0 || ::unlockpt(pipes.Master) != 0
        || ::ptsname_r(pipes.Master, name, sizeof name) != 0)
        return false;
    pipes.Slave = AboveStandardStreams(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (pipes.Slave < 0)
        return false;
    termios modes{};
    if (::tcgetattr(pipes.Slave, &modes) == 0) {
        modes.c_iflag |= IUTF8;
        ::tcsetattr(pipes.Slave, TCSANOW, &modes);
    }
    const winsize size{24, 80, 0, 0};
    return ::ioctl(pipes.Master, TIOCSWINSZ, &size) == 0;
}

// None of them takes a standard stream's number, which the child sets last.
bool OpenPipes(TPipes& pipes, TChildStreams streams)
{
    if (streams == TChildStreams::Terminal) {
        if (!OpenTerminal(pipes))
            return false;
    } else {
        pipes.Null = AboveStandardStreams(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        if (pipes.Null < 0 || !OpenPipe(pipes.Output))
            return false;
    }
    return OpenPipe(pipes.Errors) && OpenPipe(pipes.ExecError);
}

[[noreturn]] void ExecuteInChild(const TExecution& execution, const TPipes& pipes)
{
    const int errorPipe = pipes.ExecError[1];
    ::setsid(); // a session and process group of its own: Stop signals the group, not cmdform
    // On a terminal the child is its session's leader with the terminal as its controlling one,
    // so that Ctrl+C, job control and programs that open /dev/tty work as in a terminal window.
    if (pipes.Slave >= 0 && ::ioctl(pipes.Slave, TIOCSCTTY, 0) != 0)
        ReportExecFailure(errorPipe);
    const bool onTerminal = pipes.Slave >= 0;
    if (!SetStandardStreams(
            {onTerminal ? pipes.Slave : pipes.Null, onTerminal ? pipes.Slave : pipes.Output[1], pipes.Errors[1]}))
        ReportExecFailure(errorPipe);
    // The command should end on a broken pipe or Ctrl+C as it does in a terminal.
    ResetSignals();
    CloseOtherDescriptorsOnExec(execution.HighestDescriptor);
    ::execve(execution.Path, execution.Argv.data(), execution.Envp.data());
    ReportExecFailure(errorPipe);
}

[[noreturn]] int RunChild(void* execution)
{
    const auto& [what, pipes] = *static_cast<const std::pair<const TExecution*, const TPipes*>*>(execution);
    ExecuteInChild(*what, *pipes);
}

// The child starts in cmdform's memory on a stack of its own, cmdform waiting until it has
// executed its program or failed to: nothing of cmdform's memory is copied, which fork does at a
// cost that grows with it and outweighs a short command's whole run. Until the child has set
// every signal to its default, none may reach it, or a handler of cmdform's would run in it.
pid_t CloneChild(const TExecution& execution, const TPipes& pipes)
{
    constexpr std::size_t kStackSize = std::size_t{64} * 1024;
    const auto stack = std::make_unique<std::byte[]>(kStackSize);
    std::pair<const TExecution*, const TPipes*> what{&execution, &pipes};
    sigset_t previous;
    SetSignalMask(SignalSet(true), &previous);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps an account of every stack that a child running on a stack of its own
    // in cmdform's memory would leave wrong; the sanitized build forks instead.
    (void)stack;
    const pid_t pid = ::fork();
    if (pid == 0)
        RunChild(&what);
#else
    const pid_t pid = ::clone(RunChild, stack.get() + kStackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &what);
#endif
    const int error = errno;
    SetSignalMask(previous, nullptr);
    errno = error;
    return pid;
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
                                                    const std::vector<std::string>& environment, TChildStreams streams)
{
    TPipes pipes;
    if (!OpenPipes(pipes, streams)) {
        const int error = errno;
        CloseAll(pipes);
        return std::string(std::strerror(error));
    }
    const TExecution execution{path.c_str(), NullTerminated(arguments), NullTerminated(environment),
                               HighestDescriptor()};
    const pid_t pid = CloneChild(execution, pipes);
    const int forkError = errno;
    CloseIfOpen(pipes.Null);
    // Only the child holds the terminal's slave: once it and all it started are gone, reading
    // the master ends (EIO) after the last output.
    CloseIfOpen(pipes.Slave);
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
    child.Terminal = pipes.Master >= 0;
    child.Output = child.Terminal ? pipes.Master : pipes.Output[0];
    pipes.Master = -1;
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
