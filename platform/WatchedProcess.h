#pragma once
// TWatchedProcess: a child started with its output on a terminal or a pipe and its errors on a
// pipe, read through the event loop without blocking, reaped when it ends, answered through its
// terminal, stopped or left to run on its own on request.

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
    /// A child still running is left to run, its output discarded (see Abandon); so are the pipes
    /// of an ended child without a terminal that what it started still writes to. Should cmdform
    /// exit without destroying this (exit() from a library), the same happens then.
    ~TWatchedProcess() override;

    pid_t Pid() const { return FChild.Pid; }
    /// Whether the child's standard input and output are a terminal, which the methods below
    /// act on; without one they do nothing.
    bool OnTerminal() const { return FChild.Terminal; }

    /// Sets the terminal's size in characters; the kernel tells the programs on it (SIGWINCH).
    void SetTerminalSize(int columns, int rows);
    /// Writes bytes to the terminal as if typed, in order, without blocking: what the child does
    /// not take yet waits here. Nothing is kept once written.
    void Type(QByteArrayView bytes);
    /// The terminal's end-of-input character (Ctrl+D), which ends a read (at a line's start, with
    /// nothing: the end of input).
    void EndInput();
    /// Whether the terminal echoes what is typed; off while a program asks for a password.
    bool Echoing() const;
    /// SIGINT to the terminal's foreground process group (the child's own without a terminal),
    /// as Ctrl+C in a terminal, whatever the terminal's modes: Stop's first step without the
    /// ones that follow.
    void Interrupt();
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
    /// runs. Without a parent the object deletes itself then; the application is its parent
    /// until that, so that it goes with the application when cmdform ends first.
    void Abandon();

signals:
    /// Bytes read from one of the streams, in the order they were read.
    void Received(TWatchedProcess::TStream stream, const QByteArray& bytes);
    /// The child has been reaped; Status() says how it ended. Output still in the pipes when it
    /// ended has been received before.
    void Ended();

private:
    static void HandOverAtExit();
    bool KeepsStreamsForOthers() const;
    void HandOverStreams();
    void Watch();
    bool ReadOnce(TStream stream);
    void DrainAvailable();
    void CloseStream(TStream stream);
    bool Exited() const;
    void Reap();
    void SignalGroup(int signal);
    void WritePending();
    pid_t ForegroundGroup() const;

    TChildProcess FChild;
    QSocketNotifier* FOutputNotifier = nullptr;
    QSocketNotifier* FErrorsNotifier = nullptr;
    QSocketNotifier* FExitNotifier = nullptr;
    QTimer* FExitPoll = nullptr;
    QTimer* FStopTimer = nullptr;
    QSocketNotifier* FTypeNotifier = nullptr; ///< the terminal takes more of FTyped
    QByteArray FTyped;                        ///< typed, not yet taken by the terminal
    std::chrono::milliseconds FTerminateGrace{};
    int FStopSignal = 0; ///< the last signal Stop sent
    std::optional<TExitStatus> FStatus;
    bool FAbandoned = false;
    bool FOwnsItself = false; ///< abandoned without an owner: deleted once reaped
};
