// A command started with its output on pipes: what reaches it, what comes back, how it ends.

#include "platform/ChildProcess.h"
#include "platform/WatchedProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>

namespace {

constexpr int kWaitMs = 10000;

std::vector<std::string> Environment()
{
    return {"PATH=/usr/bin:/bin", "LC_ALL=C"};
}

std::unique_ptr<TWatchedProcess> StartScript(const QByteArray& script)
{
    std::variant<TChildProcess, std::string> started =
        StartChild("/bin/sh", {"sh", "-c", script.toStdString()}, Environment());
    if (!std::holds_alternative<TChildProcess>(started)) {
        qWarning("not started: %s", std::get<std::string>(started).c_str());
        return nullptr;
    }
    return std::make_unique<TWatchedProcess>(std::get<TChildProcess>(started));
}

// What the process wrote until it ended, each read as "o:bytes" or "e:bytes", neighbouring reads
// of one stream joined.
struct TTranscript {
    explicit TTranscript(TWatchedProcess& process)
    {
        QObject::connect(&process, &TWatchedProcess::Received,
                         [this](TWatchedProcess::TStream stream, const QByteArray& bytes) {
                             const QByteArray tag = stream == TWatchedProcess::Errors ? "e:" : "o:";
                             if (!Reads.isEmpty() && Reads.last().startsWith(tag))
                                 Reads.last() += bytes;
                             else
                                 Reads << tag + bytes;
                         });
    }
    QByteArrayList Reads;
};

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Reaped(pid_t pid)
{
    return ::waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

// Waits, without running the event loop, until the child has ended; it is left to be reaped.
bool EndedUnreaped(pid_t pid)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        QThread::msleep(10);
    }
    return false;
}

} // namespace

class TestWatchedProcess : public QObject {
    Q_OBJECT

private slots:
    void endsWithTheCommandsStatus_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exit 0") << QByteArray("exit 0") << "exited with status 0" << 0;
        QTest::newRow("exit 3") << QByteArray("exit 3") << "exited with status 3" << 3;
        QTest::newRow("killed by SIGKILL") << QByteArray("kill -KILL $$") << "killed by signal KILL" << 128 + SIGKILL;
    }

    void endsWithTheCommandsStatus()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, text);
        QFETCH(int, exitCode);
        std::unique_ptr<TWatchedProcess> process = StartScript(script);
        QVERIFY(process);
        QSignalSpy ended(process.get(), &TWatchedProcess::Ended);
        QVERIFY(ended.wait(kWaitMs));
        QVERIFY(!process->Running());
        QCOMPARE(QString::fromStdString(process->Status()->Text()), text);
        QCOMPARE(process->Status()->ExitCode(), exitCode);
        QCOMPARE(process->Status()->Failed(), exitCode != 0);
        QVERIFY2(Reaped(process->Pid()), "the ended child is left a zombie");
    }

    // Each stream is read as it comes, so what the command alternates arrives alternating.
    void streamsArriveInTheOrderWritten()
    {
        std::unique_ptr<TWatchedProcess> process =
            StartScript("for i in 1 2 3; do echo o$i; sleep 0.1; echo e$i >&2; sleep 0.1; done; echo last");
        QVERIFY(process);
        TTranscript transcript(*process);
        QSignalSpy ended(process.get(), &TWatchedProcess::Ended);
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(transcript.Reads,
                 (QByteArrayList{"o:o1\n", "e:e1\n", "o:o2\n", "e:e2\n", "o:o3\n", "e:e3\n", "o:last\n"}));
    }

    // A command that has ended with more in a pipe than one read takes: all of it has been
    // received when Ended comes, so the output window's last lines stand above its status.
    void everythingWrittenArrivesBeforeEnded_data()
    {
        QTest::addColumn<QByteArray>("redirection");
        QTest::addColumn<bool>("errors");
        QTest::newRow("standard output") << QByteArray() << false;
        QTest::newRow("standard error") << QByteArray(" >&2") << true;
    }

    void everythingWrittenArrivesBeforeEnded()
    {
        QFETCH(QByteArray, redirection);
        QFETCH(bool, errors);
        constexpr qsizetype kWritten = 512 * 1024;
        const std::string script = "head -c " + std::to_string(kWritten) + " /dev/zero" + redirection.toStdString();
        std::variant<TChildProcess, std::string> started = StartChild("/bin/sh", {"sh", "-c", script}, Environment());
        QVERIFY(std::holds_alternative<TChildProcess>(started));
        const TChildProcess child = std::get<TChildProcess>(started);
        // Pipes that hold it all, so that the command ends before anything is read.
        for (int fd : {child.Output, child.Errors})
            QVERIFY(::fcntl(fd, F_SETPIPE_SZ, 1024 * 1024) >= 0);
        QVERIFY(EndedUnreaped(child.Pid));

        TWatchedProcess process(child);
        const TWatchedProcess::TStream stream = errors ? TWatchedProcess::Errors : TWatchedProcess::Output;
        qsizetype received = 0;
        qsizetype receivedAtEnd = -1;
        connect(&process, &TWatchedProcess::Received, this,
                [&](TWatchedProcess::TStream from, const QByteArray& bytes) {
                    if (from == stream)
                        received += bytes.size();
                });
        connect(&process, &TWatchedProcess::Ended, this, [&] { receivedAtEnd = received; });
        QSignalSpy ended(&process, &TWatchedProcess::Ended);
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(receivedAtEnd, kWritten);
    }

    // The command gets /dev/null for input, no descriptor of cmdform's, and a session of its own
    // (so Stop can signal its whole process group).
    void startsAloneWithNothingOfOurs()
    {
        const QByteArray probe = "cat; echo read-nothing; ls /proc/self/fd | tr '\\n' ' '; echo;"
                                 " read pid comm state ppid pgrp session rest < /proc/$$/stat;"
                                 " [ $pid = $pgrp ] && [ $pid = $session ] && echo own-session";
        std::unique_ptr<TWatchedProcess> process = StartScript(probe);
        QVERIFY(process);
        TTranscript transcript(*process);
        QSignalSpy ended(process.get(), &TWatchedProcess::Ended);
        QVERIFY(ended.wait(kWaitMs));
        // ls has its own listing of the folder open as one more descriptor.
        QCOMPARE(transcript.Reads, (QByteArrayList{"o:read-nothing\n0 1 2 3 \nown-session\n"}));
    }

    void failedExecIsReported()
    {
        std::variant<TChildProcess, std::string> started = StartChild("/nonexistent/program", {"program"}, {});
        QVERIFY(std::holds_alternative<std::string>(started));
        QCOMPARE(std::get<std::string>(started), std::string("No such file or directory"));
    }

    // Stop interrupts the process group as Ctrl+C in a terminal does, then sends SIGTERM after
    // the first grace time and SIGKILL after the second; whatever the command started ends with
    // it, also what ignored SIGINT in the background.
    void stopInterruptsThenTerminatesThenKills_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("text");
        // exec: a shell that waits for a command may hold SIGINT back until the command ends, and a
        // command forked just then misses it; SIGTERM would end both only after the grace time.
        QTest::newRow("a command that SIGINT ends")
            << QByteArray("echo ready; exec sleep 30") << "killed by signal INT";
        QTest::newRow("a command that takes its time to finish on SIGINT")
            << QByteArray("trap 'sleep 0.5; echo statistics; exit 3' INT; echo ready; while :; do sleep 0.1; done")
            << "exited with status 3";
        QTest::newRow("a command that ignores SIGINT")
            << QByteArray("trap '' INT; echo ready; while :; do sleep 0.1; done") << "killed by signal TERM";
        QTest::newRow("a command that ignores SIGINT and SIGTERM")
            << QByteArray("trap '' INT TERM; echo ready; while :; do sleep 0.1; done") << "killed by signal KILL";
        QTest::newRow("a command whose background job ignores SIGINT")
            << QByteArray("echo ready; sleep 30 & wait") << "killed by signal INT";
    }

    void stopInterruptsThenTerminatesThenKills()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, text);
        std::unique_ptr<TWatchedProcess> process = StartScript(script);
        QVERIFY(process);
        TTranscript transcript(*process);
        QTRY_COMPARE_WITH_TIMEOUT(transcript.Reads, QByteArrayList{"o:ready\n"}, kWaitMs);
        QSignalSpy ended(process.get(), &TWatchedProcess::Ended);
        process->Stop(std::chrono::milliseconds(1000), std::chrono::milliseconds(300));
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(QString::fromStdString(process->Status()->Text()), text);
        // What the command started ends with it, once the system has taken it down.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(-process->Pid(), 0) != 0, kWaitMs);
    }

    // Started from a script's background job, cmdform has SIGINT ignored; the command it starts
    // must not inherit that, or Stop would have to wait for SIGTERM.
    void stopInterruptsAlsoWhenCmdformIgnoresSigint()
    {
        struct sigaction ignore{}, before{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGINT, &ignore, &before);
        std::unique_ptr<TWatchedProcess> process = StartScript("echo ready; exec sleep 30");
        ::sigaction(SIGINT, &before, nullptr);
        QVERIFY(process);
        TTranscript transcript(*process);
        QTRY_COMPARE_WITH_TIMEOUT(transcript.Reads, QByteArrayList{"o:ready\n"}, kWaitMs);
        QSignalSpy ended(process.get(), &TWatchedProcess::Ended);
        process->Stop(std::chrono::seconds(5), std::chrono::seconds(5));
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(process->Status()->Text(), std::string("killed by signal INT"));
    }

    // Left to run on its own, a command that writes far more than a pipe holds neither blocks nor
    // dies of SIGPIPE, also once the watcher is gone.
    void abandonedCommandRunsToItsEnd()
    {
        QTemporaryDir dir;
        const QString done = dir.filePath("done");
        std::unique_ptr<TWatchedProcess> process =
            StartScript("sleep 0.3; seq 1 300000; seq 1 300000 >&2; echo finished > '" + done.toLocal8Bit() + "'");
        QVERIFY(process);
        const pid_t pid = process->Pid();
        process->Abandon();
        process.release(); // without a parent it deletes itself once the command has been reaped
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(Reaped(pid), kWaitMs);
    }

    // What a command left running in the background writes after the command itself has ended,
    // or what a command writes when cmdform exits without destroying its watcher (Qt calls exit()
    // when the X server goes away), reaches the drain: the writer neither blocks nor dies of
    // SIGPIPE. The writer records its own status: 141 would be SIGPIPE's.
    void pipesStillWrittenToAreHandedOn_data()
    {
        QTest::addColumn<bool>("exitWithout");
        QTest::newRow("a background writer, the watcher destroyed") << false;
        QTest::newRow("a running command, cmdform exits without destroying the watcher") << true;
    }

    void pipesStillWrittenToAreHandedOn()
    {
        QFETCH(bool, exitWithout);
        QTemporaryDir dir;
        const QByteArray status = dir.filePath("status").toLocal8Bit();
        const QByteArray writer = "sleep 0.5; seq 1 300000; seq 1 300000 >&2; echo $? > '" + status + "'";
        if (exitWithout) {
            const pid_t cmdform = ::fork();
            if (cmdform == 0) {
                std::unique_ptr<TWatchedProcess> process = StartScript(writer);
                // Kept where the leak checker sees it: the process is never destroyed.
                static TWatchedProcess* const kept = process.release();
                (void)kept;
                std::exit(0);
            }
            QVERIFY(cmdform > 0);
            QCOMPARE(::waitpid(cmdform, nullptr, 0), cmdform);
        } else {
            std::unique_ptr<TWatchedProcess> process = StartScript("(" + writer + ") &");
            QVERIFY(process);
            QSignalSpy ended(process.get(), &TWatchedProcess::Ended);
            QVERIFY(ended.wait(kWaitMs));
            QCOMPARE(process->Status()->ExitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(ReadFile(dir.filePath("status")), QByteArray("0\n"), kWaitMs);
    }
};

QTEST_GUILESS_MAIN(TestWatchedProcess)
#include "tst_watchedprocess.moc"
