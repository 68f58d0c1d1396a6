// The batch window of --each under load: one run of PROGRAM per line of standard input (the line
// its one argument, as xargs -n1 gives it), at most JOBS at once, through the real launcher and
// the window, offscreen. Prints one line: runs, wall time from Start to the end, the exit status,
// what the batch kept of the output and the peak resident memory.
//
//   batchbench JOBS PROGRAM < list

#include "app/output/BatchRuns.h"
#include "app/output/BatchWindow.h"
#include "core/CommandLauncher.h"
#include "core/Environment.h"
#include "platform/DesktopLauncher.h"
#include "platform/ProcessEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

static long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: batchbench JOBS PROGRAM < list\n");
        return 2;
    }
    QApplication app(argc, argv);
    const int jobs = std::atoi(argv[1]);
    const std::string program = argv[2];
    std::vector<TBatchItem> items;
    for (std::string line; std::getline(std::cin, line);)
        items.push_back({line, program + " \"" + line + "\""});
    const std::size_t count = items.size();

    TDesktopLauncher launcher;
    const std::unique_ptr<TEnvironment> environment = ProcessEnvironment(TLinuxProcessEnvironment());
    TBatchWindow* window = nullptr;
    window = new TBatchWindow(
        QStringLiteral("batchbench"), std::move(items),
        [&](std::size_t index) {
            return RunCommandWatched(window->Items()[index].Command, launcher, *environment, TWatchedStreams::Pipes);
        },
        jobs, false);
    if (!qEnvironmentVariableIsSet("BATCHBENCH_HIDDEN"))
        window->show();
    QElapsedTimer wall;
    int status = 0;
    QObject::connect(window, &TBatchWindow::Ended, [&](int exitCode, qint64) {
        const qint64 ms = wall.elapsed();
        qsizetype kept = 0;
        for (std::size_t i = 0; i < count; ++i)
            kept += window->Runs().Output(i) ? window->Runs().Output(i)->Size() : 0;
        std::printf(
            "%zu runs, jobs %d: %lld ms, exit %d, output kept %.1f MiB (%zu runs' dropped), peak RSS %.1f MiB\n", count,
            jobs, static_cast<long long>(ms), exitCode, double(kept) / (1024.0 * 1024.0),
            window->Runs().DroppedOutputs(), double(PeakResidentKiB()) / 1024.0);
        status = exitCode;
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    QTimer::singleShot(0, [&] {
        wall.start();
        window->Start();
    });
    app.exec();
    delete window;
    return status;
}
