// cmdform's own standard streams: started without them, it opens /dev/null in their place, and a
// closed pipe on one makes a write fail instead of ending cmdform with SIGPIPE.

#include "platform/StandardStreams.h"

#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool IsNull(int fd)
{
    char target[64] = {};
    return ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1) == 9
           && std::string(target) == "/dev/null";
}

// Runs body in a child whose standard streams are closed and whose SIGPIPE has its default
// action; what body returns is the child's exit status.
template <typename TBody> int InChildWithoutStreams(TBody body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        ::close(0);
        ::close(1);
        ::close(2);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

class TestStandardStreams : public QObject {
    Q_OBJECT

private slots:
    void closedStreamsBecomeDevNull()
    {
        const int status = InChildWithoutStreams([] {
            PrepareStandardStreams();
            // A file opened now must not take a standard stream's number.
            const int file = ::open("/proc/self/status", O_RDONLY);
            return IsNull(0) && IsNull(1) && IsNull(2) && file > 2 ? 0 : 1;
        });
        QCOMPARE(status, 0);
    }

    void writeToAClosedPipeFailsInsteadOfEnding()
    {
        const int status = InChildWithoutStreams([] {
            PrepareStandardStreams();
            int ends[2];
            if (::pipe(ends) != 0)
                return 2;
            ::close(ends[0]);
            return ::write(ends[1], ">", 1) < 0 && errno == EPIPE ? 0 : 1;
        });
        QCOMPARE(status, 0);
    }
};

QTEST_APPLESS_MAIN(TestStandardStreams)
#include "tst_standardstreams.moc"
