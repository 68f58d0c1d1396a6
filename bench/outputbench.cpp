// The output window under a flood: how fast a command's output is taken in and shown, how long
// the event loop is kept from other work (the window's responsiveness), and the memory it takes
// once its budget is reached. Prints one line of figures.
//
//   outputbench MIB yes|base64|errors   (errors: yes on standard error)

#include "app/output/OutputText.h"
#include "app/output/OutputWindow.h"
#include "platform/ChildProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

static double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const long mib = argc > 1 ? std::atol(argv[1]) : 100;
    const std::string kind = argc > 2 ? argv[2] : "yes";
    const std::string bytes = std::to_string(mib * 1024 * 1024);
    const std::string script = kind == "base64"   ? "head -c " + bytes + " /dev/urandom | base64"
                               : kind == "errors" ? "yes | head -c " + bytes + " >&2"
                                                  : "yes | head -c " + bytes;
    auto started = StartChild("/bin/sh", {"sh", "-c", script}, {"PATH=/usr/bin:/bin"});
    if (!std::holds_alternative<TChildProcess>(started)) {
        std::fprintf(stderr, "outputbench: %s\n", std::get<std::string>(started).c_str());
        return 1;
    }
    TOutputWindow window(script, std::get<TChildProcess>(started));
    window.show();

    QElapsedTimer clock;
    clock.start();
    // A timer due every 10 ms: the longest wait between two of its ticks is the longest the
    // window would keep a key press or a scroll waiting.
    qint64 lastTick = 0, longestGap = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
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
    std::printf("%s %ld MiB: %.1f s, %.0f MiB/s, longest event-loop wait %lld ms, peak RSS %.0f MiB, "
                "RSS at the end %.0f MiB, kept %.1f MB (dropped: %s)\n",
                kind.c_str(), mib, seconds, double(mib) / seconds, static_cast<long long>(longestGap),
                double(usage.ru_maxrss) / 1024.0, ResidentMiB(), double(window.Text().Size()) / 1e6,
                window.Text().Dropped() ? "yes" : "no");
    return 0;
}
