#pragma once
// TWatchedProcess: a child started with its output on pipes, read through the event loop without
// blocking, reaped when it ends, stopped or left to run on its own on request.

#include "core/Launcher.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <optional>
#include <string>

class QSocketNotifier;
class QTimer;

/// How a child ended.
struct TExitStatus {
    bool Signalled = false;
    int Number = 0; ///< the exit status, or the number of the signal that ended it

    /// As a shell gives it: the status, or 128 + the signal's number.
    int ExitCode() const { return Signalled ? 128 + Number : Number; }
    bool Failed() const { return Signalled || Number != 0; }
    /// "exited with status 3", "killed by signal KILL".
    std::string Text() const;
    static TExitStatus FromWaitStatus(int status);
};

class TWatchedProcess : public QObject {
    Q_OBJECT

public:
    enum TStream { Output, Errors };

    /// Takes over the child's descriptors and starts reading and watching at once.
    explicit TWatchedProcess(TChildProcess child, QObject* parent = nullptr);
    /// A child still running is left to run, its output discarded (see Abandon).
    ~TWatchedProcess() override;

    pid_t Pid() const { return FChild.Pid; }
    bool Running() const { return !FStatus; }
    const std::optional<TExitStatus>& Status() const { return FStatus; }

    /// As Ctrl+C in a terminal: SIGINT to the child's process group, so that it can finish as it
    /// does there (ping prints its statistics); SIGTERM when it is still there after
    /// interruptGrace, SIGKILL when it is still there terminateGrace after that.
    void Stop(std::chrono::milliseconds interruptGrace = std::chrono::seconds(2),
              std::chrono::milliseconds terminateGrace = std::chrono::seconds(3));
    /// Leaves the child to run on its own: a process of its own session reads its output to the
    /// end and throws it away, so the child neither blocks on a full pipe nor dies of SIGPIPE,
    /// also after cmdform has exited. Nothing more is received; Ended still comes while cmdform
    /// runs, and the object deletes itself then when it has no parent.
    void Abandon();

signals:
    /// Bytes read from one of the streams, in the order they were read.
    void Received(TWatchedProcess::TStream stream, const QByteArray& bytes);
    /// The child has been reaped; Status() says how it ended. Output still in the pipes when it
    /// ended has been received before.
    void Ended();

private:
    void Watch();
    bool ReadOnce(TStream stream);
    void DrainAvailable();
    void CloseStream(TStream stream);
    bool Exited() const;
    void Reap();
    void SignalGroup(int signal);

    TChildProcess FChild;
    QSocketNotifier* FOutputNotifier = nullptr;
    QSocketNotifier* FErrorsNotifier = nullptr;
    QSocketNotifier* FExitNotifier = nullptr;
    QTimer* FExitPoll = nullptr;
    QTimer* FStopTimer = nullptr;
    std::chrono::milliseconds FTerminateGrace{};
    int FStopSignal = 0; ///< the last signal Stop sent
    std::optional<TExitStatus> FStatus;
    bool FAbandoned = false;
};
