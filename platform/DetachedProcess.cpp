#include "platform/DetachedProcess.h"

#include "core/Translation.h"
#include "platform/ExecSupport.h"

#include <cerrno>
#include <cstring>
#include <ctime>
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
    int Null;       // /dev/null, the program's standard input
    int ErrorPipe;  // write end; the exec closes it, a failure writes errno to it
    int StatusPipe; // write end; the status the program ended with inside the patience
    long PatienceMs;
};

long NowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

// The middle process waits for the program as long as cmdform is patient, and reports a status
// it ended with; then it exits, and a program still running is left to init.
[[noreturn]] void AwaitGrandchild(const TExecution& execution, pid_t grandchild)
{
    const long deadline = NowMs() + execution.PatienceMs;
    const timespec step{0, 10'000'000};
    while (NowMs() < deadline) {
        int status = 0;
        const pid_t ended = ::waitpid(grandchild, &status, WNOHANG);
        if (ended == grandchild) {
            [[maybe_unused]] ssize_t written = ::write(execution.StatusPipe, &status, sizeof status);
            break;
        }
        if (ended < 0 && errno != EINTR)
            break;
        ::nanosleep(&step, nullptr);
    }
    ::_exit(0);
}

[[noreturn]] void ExecuteInGrandchild(const TExecution& execution)
{
    ::setsid(); // leaves cmdform's session: Ctrl+C on cmdform's terminal no longer reaches it
    const pid_t grandchild = ::fork();
    if (grandchild < 0)
        ReportExecFailure(execution.ErrorPipe);
    if (grandchild > 0) {
        if (execution.PatienceMs > 0)
            AwaitGrandchild(execution, grandchild);
        ::_exit(0);
    }

    if (!SetStandardStreams({execution.Null, -1, -1}))
        ReportExecFailure(execution.ErrorPipe);
    ResetSignals();
    CloseOtherDescriptorsOnExec(execution.HighestDescriptor);
    ::execve(execution.Path, execution.Argv.data(), execution.Envp.data());
    ReportExecFailure(execution.ErrorPipe);
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

std::optional<std::string> StatusText(int status)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return WithArguments(TranslatedText("ExitStatus", "exited with status %1"),
                             {std::to_string(WEXITSTATUS(status))});
    if (WIFSIGNALED(status))
        return WithArguments(TranslatedText("ExitStatus", "killed by signal %1"), {std::to_string(WTERMSIG(status))});
    return std::nullopt;
}

// What the middle process reported: a status, or nothing when the program ran on.
std::optional<int> ReadStatus(int fd)
{
    int status = 0;
    ssize_t got;
    do
        got = ::read(fd, &status, sizeof status);
    while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof status) ? std::optional(status) : std::nullopt;
}

class TStartPipes {
public:
    TStartPipes()
    {
        FNull = AboveStandardStreams(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        FOpened = FNull >= 0 && OpenPipe(FError) && OpenPipe(FStatus);
    }
    ~TStartPipes()
    {
        for (int fd : {FNull, FError[0], FError[1], FStatus[0], FStatus[1]})
            if (fd >= 0)
                ::close(fd);
    }
    TStartPipes(const TStartPipes&) = delete;
    TStartPipes& operator=(const TStartPipes&) = delete;

    bool Opened() const { return FOpened; }
    int Null() const { return FNull; }
    int ErrorWrite() const { return FError[1]; }
    int ErrorRead() const { return FError[0]; }
    int StatusWrite() const { return FStatus[1]; }
    int StatusRead() const { return FStatus[0]; }
    /// The parent's copies of the write ends, so that reading meets the end once the children
    /// have closed theirs.
    void CloseWriteEnds()
    {
        for (int* fd : {&FError[1], &FStatus[1]}) {
            ::close(*fd);
            *fd = -1;
        }
    }

private:
    static bool OpenPipe(int (&ends)[2])
    {
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        ends[0] = AboveStandardStreams(ends[0]);
        ends[1] = AboveStandardStreams(ends[1]);
        return ends[0] >= 0 && ends[1] >= 0;
    }

    int FNull = -1;
    int FError[2] = {-1, -1};
    int FStatus[2] = {-1, -1};
    bool FOpened = false;
};

} // namespace

std::optional<std::string> StartDetached(const std::string& path, const std::vector<std::string>& arguments,
                                         const std::vector<std::string>& environment,
                                         std::chrono::milliseconds patience)
{
    TStartPipes pipes;
    if (!pipes.Opened())
        return ErrorText(errno);
    const TExecution execution{
        path.c_str(), NullTerminated(arguments), NullTerminated(environment), HighestDescriptor(),
        pipes.Null(), pipes.ErrorWrite(),        pipes.StatusWrite(),         static_cast<long>(patience.count())};

    const pid_t child = ::fork();
    if (child == 0)
        ExecuteInGrandchild(execution);
    const int forkError = errno;
    pipes.CloseWriteEnds();
    if (child < 0)
        return ErrorText(forkError);
    // The child only forks, waits at most the patience and exits, and leaves no zombie behind.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    if (const int error = ReadExecError(pipes.ErrorRead()); error != 0)
        return ErrorText(error);
    if (const std::optional<int> status = ReadStatus(pipes.StatusRead()))
        return StatusText(*status);
    return std::nullopt;
}
