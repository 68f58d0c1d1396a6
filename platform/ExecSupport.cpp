#include "platform/ExecSupport.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

std::vector<char*> NullTerminated(const std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (const std::string& string : strings)
        pointers.push_back(const_cast<char*>(string.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

int HighestDescriptor()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 1 << 20)
        return 1 << 20;
    return static_cast<int>(limit.rlim_cur) - 1;
}

void CloseOtherDescriptorsOnExec(int highestDescriptor)
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    for (int fd = 3; fd <= highestDescriptor; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0)
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

namespace {

// A source that is itself 0, 1 or 2 would be overwritten by an earlier dup2 (cmdform started with
// its standard descriptors closed hands out those numbers first), so such sources move up first.
int AboveStandardDescriptors(int fd)
{
    return fd > 2 ? fd : ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

// A stream that is open and stays open across the exec is kept; otherwise /dev/null takes its
// number (the lower ones are all open by now, so open() gives that number when it is free).
bool OpenNullAs(int target)
{
    const int flags = ::fcntl(target, F_GETFD);
    if (flags >= 0 && !(flags & FD_CLOEXEC))
        return true;
    const int fd = ::open("/dev/null", O_RDWR);
    if (fd < 0)
        return false;
    if (fd == target)
        return true;
    const bool moved = ::dup2(fd, target) >= 0;
    ::close(fd);
    return moved;
}

} // namespace

int AboveStandardStreams(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

bool SetStandardStreams(const int (&sources)[3])
{
    int moved[3];
    for (int i = 0; i < 3; ++i) {
        moved[i] = sources[i] < 0 ? -1 : AboveStandardDescriptors(sources[i]);
        if (sources[i] >= 0 && moved[i] < 0)
            return false;
    }
    for (int target = 0; target < 3; ++target) {
        const bool set = moved[target] >= 0 ? ::dup2(moved[target], target) >= 0 : OpenNullAs(target);
        if (!set)
            return false;
    }
    return true;
}

namespace {

// The kernel's sigaction, as rt_sigaction takes it: the C library's wrapper refuses to touch the
// library's own signals (32 and 33), which a child started in cmdform's memory must not keep as
// handlers either.
struct TKernelSigaction {
    void (*Handler)(int);
    unsigned long Flags;
    void (*Restorer)();
    std::uint64_t Mask;
};

} // namespace

void ResetSignals()
{
    const TKernelSigaction byDefault{SIG_DFL, 0, nullptr, 0};
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            ::syscall(SYS_rt_sigaction, signal, &byDefault, nullptr, sizeof byDefault.Mask);
    }
    SetSignalMask(SignalSet(false), nullptr);
}

sigset_t SignalSet(bool all)
{
    sigset_t set;
    if (all)
        sigfillset(&set);
    else
        sigemptyset(&set);
    return set;
}

void SetSignalMask(const sigset_t& mask, sigset_t* previous)
{
    // The kernel's call, not pthread_sigmask, which leaves the C library's own signals unblocked.
    ::syscall(SYS_rt_sigprocmask, SIG_SETMASK, &mask, previous, sizeof(std::uint64_t));
}

void ReportExecFailure(int errorPipe)
{
    const int error = errno;
    [[maybe_unused]] ssize_t written = ::write(errorPipe, &error, sizeof error);
    ::_exit(127);
}

int ReadExecError(int fd)
{
    int error = 0;
    ssize_t got;
    do
        got = ::read(fd, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}
