/*
 * Makes a non-blocking pipe, publishes its write end in a global for the handler, and installs
 * WriteSignalNumber for each listed signal not already ignored. The notifier on the read end calls
 * ReadSignals, which drains the pipe and emits Received once per byte. The destructor restores the
 * former actions before clearing the global and closing both ends.
 */
#include "platform/EndSignals.h"

#include "platform/ExecSupport.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEndSignals[] = {SIGHUP, SIGTERM};

// The write end of the pipe, which the handler reads: set before the handlers are installed and
// cleared after they are gone.
volatile sig_atomic_t gWriteEnd = -1;

void WriteSignalNumber(int signal)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &number, 1);
    errno = saved;
}

bool Ignored(const struct sigaction& action)
{
    // With SA_SIGINFO the handler sits in sa_sigaction, so sa_handler is compared only without it.
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

} // namespace

TEndSignals::TEndSignals(QObject* parent) : QObject(parent)
{
    int ends[2];
    // A write end already set means another instance is alive; this one then catches nothing and
    // Caught is empty.
    if (gWriteEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FReadEnd = AboveStandardStreams(ends[0]);
    gWriteEnd = AboveStandardStreams(ends[1]);
    FNotifier = new QSocketNotifier(FReadEnd, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TEndSignals::ReadSignals);
    for (const int signal : kEndSignals) {
        struct sigaction former{};
        if (::sigaction(signal, nullptr, &former) != 0 || Ignored(former))
            continue;
        struct sigaction action{};
        action.sa_handler = WriteSignalNumber;
        ::sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(signal, &action, &former) == 0)
            FFormer.push_back({signal, former});
    }
}

TEndSignals::~TEndSignals()
{
    // Restored first, so no handler can write after the write end is cleared and closed.
    for (const TFormerAction& former : FFormer)
        ::sigaction(former.Signal, &former.Action, nullptr);
    if (FReadEnd < 0)
        return;
    const int writeEnd = gWriteEnd;
    gWriteEnd = -1;
    ::close(writeEnd);
    ::close(FReadEnd);
}

std::vector<int> TEndSignals::Caught() const
{
    std::vector<int> caught;
    for (const TFormerAction& former : FFormer)
        caught.push_back(former.Signal);
    return caught;
}

void TEndSignals::ReadSignals()
{
    unsigned char numbers[16];
    ssize_t got;
    // The pipe is non-blocking: once drained, read fails with EAGAIN and the loop ends.
    while ((got = ::read(FReadEnd, numbers, sizeof numbers)) > 0 || (got < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < got; ++i)
            emit Received(numbers[i]);
    }
}
