#include "platform/WatchedProcess.h"

#include "core/Translation.h"
#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// One read per readiness: a command that writes without pause gets the event loop back after
// every chunk, so the window keeps taking keys and paints while it reads.
constexpr qsizetype kChunk = qsizetype{64} * 1024;
// When the child has ended, what it left in the pipes is read at once, up to this much; the rest
// follows through the notifiers.
constexpr qsizetype kDrainAtEnd = qsizetype{4} * 1024 * 1024;
constexpr int kExitPollMs = 100;

void CloseAllBut(int keep1, int keep2)
{
    const int low = std::min(keep1, keep2), high = std::max(keep1, keep2);
    int from = 0;
    for (int keep : {low, high}) {
        if (keep < from)
            continue;
        if (keep > from)
            ::close_range(static_cast<unsigned>(from), static_cast<unsigned>(keep - 1), 0);
        from = keep + 1;
    }
    ::close_range(static_cast<unsigned>(from), ~0U, 0);
}

// Reads both descriptors to their ends and throws the bytes away. Runs between fork and _exit:
// async-signal-safe calls only.
[[noreturn]] void DiscardUntilEnd(int output, int errors)
{
    pollfd fds[2] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
    char buffer[4096];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || fd.revents == 0)
                continue;
            const ssize_t got = ::read(fd.fd, buffer, sizeof buffer);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
                fd.fd = -1; // poll skips negative descriptors
        }
    }
    ::_exit(0);
}

// A grandchild in a session of its own does the reading: it is nobody's to reap, and a hang-up
// of cmdform's terminal does not reach it.
void StartDiscarding(int output, int errors)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        if (::fork() != 0)
            ::_exit(0);
        CloseAllBut(output, errors);
        DiscardUntilEnd(output, errors);
    }
    if (child > 0) {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    }
}

// The watched processes that exist, for the hand-over when cmdform exits without destroying them.
std::vector<TWatchedProcess*>& LiveProcesses()
{
    static std::vector<TWatchedProcess*> live;
    return live;
}

} // namespace

std::string TExitStatus::Text() const
{
    if (!Signalled)
        return WithArguments(TranslatedText("ExitStatus", "exited with status %1"), {std::to_string(Number)});
    const char* name = ::sigabbrev_np(Number);
    return WithArguments(TranslatedText("ExitStatus", "killed by signal %1"),
                         {name ? std::string(name) : std::to_string(Number)});
}

TExitStatus TExitStatus::FromWaitStatus(int status)
{
    if (WIFSIGNALED(status))
        return TExitStatus{true, WTERMSIG(status)};
    return TExitStatus{false, WEXITSTATUS(status)};
}

TWatchedProcess::TWatchedProcess(TChildProcess child, QObject* parent) : QObject(parent), FChild(child)
{
    // Constructed before the handler is registered, the list outlives it at exit.
    std::vector<TWatchedProcess*>& live = LiveProcesses();
    static const bool registered = std::atexit(&TWatchedProcess::HandOverAtExit) == 0;
    (void)registered;
    live.push_back(this);
    Watch();
}

TWatchedProcess::~TWatchedProcess()
{
    if (KeepsStreamsForOthers())
        HandOverStreams();
    std::erase(LiveProcesses(), this);
    CloseChildDescriptors(FChild);
}

// Whether closing the streams now could end a program by SIGPIPE: the child still runs, or its
// pipes (no terminal: a terminal's hang-up when its window goes is what a terminal does) are
// still open to what it started in the background.
bool TWatchedProcess::KeepsStreamsForOthers() const
{
    return !FAbandoned && (FChild.Output >= 0 || FChild.Errors >= 0) && (Running() || !OnTerminal());
}

// cmdform is exiting with processes it never destroyed (a library called exit(), as Qt does when
// the X server goes away): their streams go to the drain as the destructor would hand them. Only
// what is safe at exit: no Qt object is touched.
void TWatchedProcess::HandOverAtExit()
{
    for (TWatchedProcess* process : LiveProcesses()) {
        if (process->KeepsStreamsForOthers()) {
            StartDiscarding(process->FChild.Output, process->FChild.Errors);
            process->FAbandoned = true;
        }
    }
}

void TWatchedProcess::HandOverStreams()
{
    if (FChild.Output >= 0 || FChild.Errors >= 0)
        StartDiscarding(FChild.Output, FChild.Errors);
    CloseStream(Output);
    CloseStream(Errors);
}

void TWatchedProcess::Watch()
{
    if (FChild.Output >= 0) {
        FOutputNotifier = new QSocketNotifier(FChild.Output, QSocketNotifier::Read, this);
        connect(FOutputNotifier, &QSocketNotifier::activated, this, [this] { ReadOnce(Output); });
    }
    if (FChild.Errors >= 0) {
        FErrorsNotifier = new QSocketNotifier(FChild.Errors, QSocketNotifier::Read, this);
        connect(FErrorsNotifier, &QSocketNotifier::activated, this, [this] { ReadOnce(Errors); });
    }
    if (FChild.PidFd >= 0) {
        FExitNotifier = new QSocketNotifier(FChild.PidFd, QSocketNotifier::Read, this);
        connect(FExitNotifier, &QSocketNotifier::activated, this, &TWatchedProcess::Reap);
    } else {
        // Without a pidfd the child is looked at now and then; waitpid only ever asks for it.
        FExitPoll = new QTimer(this);
        connect(FExitPoll, &QTimer::timeout, this, &TWatchedProcess::Reap);
        FExitPoll->start(kExitPollMs);
    }
}

// False once the stream has ended.
bool TWatchedProcess::ReadOnce(TStream stream)
{
    const int fd = stream == Output ? FChild.Output : FChild.Errors;
    if (fd < 0)
        return false;
    QByteArray bytes(kChunk, Qt::Uninitialized);
    ssize_t got;
    do
        got = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    while (got < 0 && errno == EINTR);
    if (got < 0 && errno == EAGAIN)
        return true;
    if (got <= 0) {
        CloseStream(stream);
        // The streams close as the child exits: reaped now, it costs no further wake-up of the
        // event loop (a batch of short runs waits for thousands of them).
        if (FChild.Output < 0 && FChild.Errors < 0 && !FStatus)
            Reap();
        return false;
    }
    bytes.truncate(got);
    emit Received(stream, bytes);
    return true;
}

void TWatchedProcess::DrainAvailable()
{
    for (TStream stream : {Output, Errors}) {
        qsizetype read = 0;
        const int& fd = stream == Output ? FChild.Output : FChild.Errors;
        while (fd >= 0 && read < kDrainAtEnd) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 0) <= 0 || !ReadOnce(stream))
                break;
            read += kChunk;
        }
    }
}

void TWatchedProcess::SetTerminalSize(int columns, int rows)
{
    if (!OnTerminal() || FChild.Output < 0)
        return;
    const winsize size{static_cast<unsigned short>(std::clamp(rows, 1, 0xffff)),
                       static_cast<unsigned short>(std::clamp(columns, 1, 0xffff)), 0, 0};
    ::ioctl(FChild.Output, TIOCSWINSZ, &size);
}

void TWatchedProcess::Type(QByteArrayView bytes)
{
    if (!OnTerminal() || FChild.Output < 0)
        return;
    FTyped.append(bytes);
    WritePending();
}

// The terminal takes what fits in its input queue; the rest is written once it has room.
void TWatchedProcess::WritePending()
{
    while (!FTyped.isEmpty() && FChild.Output >= 0) {
        const ssize_t written = ::write(FChild.Output, FTyped.constData(), static_cast<size_t>(FTyped.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN)
            break;
        if (written <= 0) {
            FTyped.fill('\0');
            FTyped.clear(); // the terminal is gone: nobody reads it any more
            break;
        }
        // What was typed may be a password: no copy of it is left behind in memory.
        std::fill(FTyped.begin(), FTyped.begin() + written, '\0');
        FTyped.remove(0, written);
    }
    if (FTyped.isEmpty()) {
        delete FTypeNotifier;
        FTypeNotifier = nullptr;
    } else if (!FTypeNotifier) {
        FTypeNotifier = new QSocketNotifier(FChild.Output, QSocketNotifier::Write, this);
        connect(FTypeNotifier, &QSocketNotifier::activated, this, &TWatchedProcess::WritePending);
    }
}

void TWatchedProcess::EndInput()
{
    termios modes{};
    if (!OnTerminal() || FChild.Output < 0 || ::tcgetattr(FChild.Output, &modes) != 0)
        return;
    const char endOfInput = static_cast<char>(modes.c_cc[VEOF]);
    Type(QByteArrayView(&endOfInput, 1));
}

bool TWatchedProcess::Echoing() const
{
    termios modes{};
    if (!OnTerminal() || FChild.Output < 0 || ::tcgetattr(FChild.Output, &modes) != 0)
        return true;
    return (modes.c_lflag & ECHO) != 0;
}

pid_t TWatchedProcess::ForegroundGroup() const
{
    const pid_t group = OnTerminal() && FChild.Output >= 0 ? ::tcgetpgrp(FChild.Output) : -1;
    return group > 0 ? group : FChild.Pid;
}

void TWatchedProcess::Interrupt()
{
    if (!Running())
        return;
    if (::kill(-ForegroundGroup(), SIGINT) != 0)
        ::kill(FChild.Pid, SIGINT);
}

void TWatchedProcess::CloseStream(TStream stream)
{
    QSocketNotifier*& notifier = stream == Output ? FOutputNotifier : FErrorsNotifier;
    int& fd = stream == Output ? FChild.Output : FChild.Errors;
    delete notifier;
    notifier = nullptr;
    if (stream == Output) {
        delete FTypeNotifier;
        FTypeNotifier = nullptr;
        FTyped.fill('\0');
        FTyped.clear();
    }
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void TWatchedProcess::Reap()
{
    if (FStatus)
        return;
    if (FStopSignal != 0 && Exited())
        // Stopped, the command has ended; what it started and left behind goes too, as it did when
        // Stop began with SIGTERM (a background job of a shell ignores SIGINT). The child, not
        // reaped yet, still holds the group's number, so the signal reaches no stranger.
        ::kill(-FChild.Pid, SIGTERM);
    int status = 0;
    pid_t got;
    do
        got = ::waitpid(FChild.Pid, &status, WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == 0)
        return; // a poll before the end
    // got < 0: someone else reaped it (ECHILD); nothing is known of how it ended.
    FStatus = got > 0 ? TExitStatus::FromWaitStatus(status) : TExitStatus{};
    delete FExitNotifier;
    FExitNotifier = nullptr;
    delete FExitPoll;
    FExitPoll = nullptr;
    if (FStopTimer)
        FStopTimer->stop();
    if (!FAbandoned)
        DrainAvailable();
    emit Ended();
    if (FAbandoned && FOwnsItself)
        deleteLater();
}

// Whether the child has ended, without reaping it.
bool TWatchedProcess::Exited() const
{
    siginfo_t info{};
    int result;
    do
        result = ::waitid(P_PID, static_cast<id_t>(FChild.Pid), &info, WEXITED | WNOHANG | WNOWAIT);
    while (result < 0 && errno == EINTR);
    return result == 0 && info.si_pid == FChild.Pid;
}

void TWatchedProcess::Stop(std::chrono::milliseconds interruptGrace, std::chrono::milliseconds terminateGrace)
{
    if (!Running() || FStopSignal != 0)
        return;
    FTerminateGrace = terminateGrace;
    FStopTimer = new QTimer(this);
    FStopTimer->setSingleShot(true);
    connect(FStopTimer, &QTimer::timeout, this, [this] {
        if (!Running())
            return;
        if (FStopSignal == SIGINT) {
            SignalGroup(SIGTERM);
            FStopTimer->start(FTerminateGrace);
        } else {
            SignalGroup(SIGKILL);
        }
    });
    SignalGroup(SIGINT);
    FStopTimer->start(interruptGrace);
}

// The group is the child's own session: what it started itself is stopped with it. While the
// child is unreaped its number cannot be reused, so the signal reaches no stranger.
void TWatchedProcess::SignalGroup(int signal)
{
    FStopSignal = signal;
    if (::kill(-FChild.Pid, signal) != 0)
        ::kill(FChild.Pid, signal);
}

void TWatchedProcess::Abandon()
{
    if (FAbandoned)
        return;
    FAbandoned = true;
    if (FStopTimer)
        FStopTimer->stop();
    HandOverStreams();
    // Without an owner it goes once the child is reaped; the application holds it until then,
    // so that it goes with the application should cmdform end first.
    if (!parent()) {
        FOwnsItself = true;
        setParent(QCoreApplication::instance());
    }
    if (!Running() && FOwnsItself)
        deleteLater();
}
