// The output window under a flood: how fast a command's output is taken in and shown, how long
// the event loop is kept from other work (the window's responsiveness), the memory it takes once
// its budget is reached, and when the first line is shown. Prints one line of figures.
//
//   outputbench MIB yes|base64|errors|seq|progress|find
//     errors: yes on standard error; seq: seq 1 3000000; progress: a million updates of one line
//     rewritten after "\r"; find: find /usr/share -name '*.png' (MIB is ignored by the last three)
//
//   outputbench MIB model-yes|model-base64|model-seq
//     the output model alone, no window and no process: the flood (line feeds as CR LF, as a
//     terminal sends them) fed to TOutputText's standard output in 64 KiB reads, to compare how
//     fast each build's parser takes it in
//
// Built with OUTPUTBENCH_PIPES against an older source tree, it starts the command as those
// sources did, standard output on a pipe, so that the two can be compared in one run.

#include "app/output/OutputText.h"
#include "app/output/OutputView.h"
#include "app/output/OutputWindow.h"
#include "platform/ChildProcess.h"
#include "platform/WatchedProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextDocument>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

static double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The processor time the main thread has taken so far.
static qint64 ThreadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// MIB of the flood of kind, in memory.
static QByteArray Flood(long mib, const std::string& kind)
{
    QByteArray flood;
    flood.reserve(mib * 1024 * 1024 + 128);
    unsigned seed = 1;
    for (long line = 1; flood.size() < mib * 1024 * 1024; ++line) {
        if (kind == "yes") {
            flood += "y\r\n";
        } else if (kind == "seq") {
            flood += QByteArray::number(line) + "\r\n";
        } else {
            static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (int i = 0; i < 76; ++i) {
                seed = seed * 1103515245 + 12345;
                flood += kDigits[(seed >> 16) & 63];
            }
            flood += "\r\n";
        }
    }
    return flood;
}

static int ModelOnly(long mib, const std::string& kind)
{
    const QByteArray flood = Flood(mib, kind);
    TOutputText text;
    QElapsedTimer clock;
    clock.start();
    constexpr qsizetype kRead = 64 * 1024;
    for (qsizetype at = 0; at < flood.size(); at += kRead)
        text.Append(TOutputText::Output, QByteArrayView(flood).sliced(at, std::min(kRead, flood.size() - at)));
    text.Finish();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("model %s %ld MiB: %.2f s, %.0f MiB/s, %lld lines kept\n", kind.c_str(), mib, seconds,
                double(mib) / seconds, static_cast<long long>(text.EndLine() - text.FirstLine()));
    return 0;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const long mib = argc > 1 ? std::atol(argv[1]) : 100;
    const std::string kind = argc > 2 ? argv[2] : "yes";
    if (kind.rfind("model-", 0) == 0)
        return ModelOnly(mib, kind.substr(6));
    const std::string bytes = std::to_string(mib * 1024 * 1024);
    const std::string script =
        kind == "base64"     ? "head -c " + bytes + " /dev/urandom | base64"
        : kind == "errors"   ? "yes | head -c " + bytes + " >&2"
        : kind == "seq"      ? "seq 1 3000000"
        : kind == "progress" ? "seq 1 1000000 | awk '{ printf \"\\rcopying %7d of 1000000 %3d%%\", $1, $1 / 10000 }'"
        : kind == "find"     ? "find /usr/share -name '*.png'"
                             : "yes | head -c " + bytes;
#ifdef OUTPUTBENCH_PIPES
    auto started = StartChild("/bin/sh", {"sh", "-c", script}, {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"});
#else
    auto started =
        StartChild("/bin/sh", {"sh", "-c", script}, {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"}, TChildStreams::Terminal);
#endif
    if (!std::holds_alternative<TChildProcess>(started)) {
        std::fprintf(stderr, "outputbench: %s\n", std::get<std::string>(started).c_str());
        return 1;
    }
    TOutputWindow window(script, std::get<TChildProcess>(started));
    window.show();

    QElapsedTimer clock;
    clock.start();
    // What was read, and when the first bytes came and the first line was shown.
    qint64 received = 0, firstReceived = -1, firstShown = -1;
    QObject::connect(window.findChild<TWatchedProcess*>(), &TWatchedProcess::Received,
                     [&](TWatchedProcess::TStream, const QByteArray& bytes) {
                         if (firstReceived < 0)
                             firstReceived = clock.elapsed();
                         received += bytes.size();
                     });
    QTimer firstLine;
    QObject::connect(&firstLine, &QTimer::timeout, [&] {
        if (!window.View()->document()->isEmpty()) {
            firstShown = clock.elapsed();
            firstLine.stop();
        }
    });
    firstLine.start(1);
    // A timer due every 10 ms: the longest wait between two of its ticks is the longest the
    // window would keep a key press or a scroll waiting. On a busy machine part of a wait is other
    // processes having the core: the processor time the window itself took between two ticks is
    // its own share.
    qint64 lastTick = 0, longestGap = 0, lastCpu = ThreadCpuMs(), longestCpu = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = ThreadCpuMs();
        longestGap = std::max(longestGap, now - lastTick);
        longestCpu = std::max(longestCpu, cpu - lastCpu);
        lastTick = now;
        lastCpu = cpu;
    });
    tick.start(10);
    qint64 endedAfter = 0;
    QObject::connect(&window, &TOutputWindow::Ended, [&] {
        endedAfter = clock.elapsed();
        // One more round for the last paint.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
    });
    app.exec();

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double seconds = double(endedAfter) / 1000.0;
    const double readMiB = double(received) / (1024.0 * 1024.0);
    std::printf("%s %.0f MiB: %.1f s, %.0f MiB/s, longest event-loop wait %lld ms (its own processor time "
                "%lld ms at most), peak RSS %.0f MiB, "
                "RSS at the end %.0f MiB, kept %.1f MB (dropped: %s), first bytes %lld ms, first line shown "
                "%lld ms\n",
                kind.c_str(), readMiB, seconds, readMiB / seconds, static_cast<long long>(longestGap),
                static_cast<long long>(longestCpu), double(usage.ru_maxrss) / 1024.0, ResidentMiB(),
                double(window.Text().Size()) / 1e6, window.Text().Dropped() ? "yes" : "no",
                static_cast<long long>(firstReceived), static_cast<long long>(firstShown));
    return 0;
}
