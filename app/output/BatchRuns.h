#pragma once
// TBatchRuns: the runs of a batch without a window: starts them in order, a given number at
// once, keeps each one's state, status, running time and the last of its output within the
// batch's memory budget, stops them, and runs the failed ones again.

#include "app/output/OutputText.h"
#include "core/Launcher.h"
#include "platform/WatchedProcess.h"

#include <QElapsedTimer>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TWatchedRun;

/// One run of a batch: the parameter it runs for and the command line built for it.
struct TBatchItem {
    std::string Name;    ///< what its row shows: the run's parameter
    std::string Command; ///< the command line the run starts
};

/// Starts the run of items[index] on pipes (RunCommandWatched with TWatchedStreams::Pipes, the
/// environment built for that run's parameter) and returns what that gave.
using TBatchStart = std::function<TWatchedStart(std::size_t index)>;

class TBatchRuns : public QObject {
    Q_OBJECT

public:
    enum class TState : std::uint8_t { Waiting, Running, Done, Failed, Stopped };

    /// What one run keeps of its output: its last lines, about 64 KB.
    static constexpr qsizetype kRunBudget = qsizetype{64} * 1024;
    /// What the whole batch keeps, running and ended runs together.
    static constexpr qsizetype kBatchBudget = TOutputText::kDefaultBudget;

    /// count runs, started through start, at most jobs (at least 1) at once.
    TBatchRuns(std::size_t count, TBatchStart start, int jobs, QObject* parent = nullptr);
    ~TBatchRuns() override;

    /// Starts the first runs; the rest follow as runs end.
    void Start();
    /// Interrupts the runs going on (TWatchedProcess::Stop) and cancels those waiting.
    void Stop();
    /// Once the batch has ended: runs the failed runs again, in order, and nothing else.
    void RunFailedAgain();
    /// The runs going on are left to run on their own, the waiting ones are never started, and
    /// nothing more is reported.
    void LeaveRunning();

    std::size_t Count() const { return FRows.size(); }
    int Jobs() const { return FJobs; }
    /// Whether a run goes on or waits.
    bool Running() const { return FRunningCount > 0 || FNext < FQueue.size(); }
    /// 0 while every ended run succeeded, 123 once one failed, 130 once the batch was stopped.
    int ExitCode() const;
    /// How long the batch has run (its last round, after "Run failed again").
    qint64 RunTimeMs() const;

    std::size_t Ended() const { return FDoneCount + FFailedCount + FStoppedCount; }
    std::size_t Failed() const { return FFailedCount; }
    std::size_t Stopped() const { return FStoppedCount; }
    std::size_t RunningCount() const { return FRunningCount; }
    /// How many ended runs' output was dropped to keep within kBatchBudget.
    std::size_t DroppedOutputs() const { return FDroppedOutputs; }
    bool WasStopped() const { return FWasStopped; }
    /// Whether runs were interrupted and have not all ended yet.
    bool Stopping() const { return FStopping; }
    /// Whether Start() was called.
    bool Started() const { return FRunTime.isValid(); }
    /// Whether the runs were left to run on their own.
    bool Left() const { return FLeft; }

    TState State(std::size_t index) const { return FRows[index].State; }
    /// How the run ended; none while it waits or runs, or when it never started.
    std::optional<TExitStatus> Status(std::size_t index) const;
    /// How long it ran, or has been running; 0 before it started.
    qint64 RunTimeMs(std::size_t index) const;
    /// What the run wrote (or why it could not start), while it is kept; none for a run that
    /// wrote nothing, or whose output was dropped.
    const TOutputText* Output(std::size_t index) const;
    /// Whether the run's output was dropped to keep the batch within its budget.
    bool OutputDropped(std::size_t index) const { return FRows[index].Dropped; }
    /// The items running now, in no particular order.
    const std::vector<std::size_t>& RunningItems() const { return FRunningItems; }

signals:
    /// Item index changed its state.
    void StateChanged(std::size_t index);
    /// Item index wrote more.
    void Received(std::size_t index);
    /// Item index's output was dropped.
    void OutputDroppedFor(std::size_t index);
    /// Every run has ended: the batch's exit status and how long it ran.
    void BatchEnded(int exitCode, qint64 runTimeMs);

private:
    struct TRow {
        std::unique_ptr<TOutputText> Output; ///< what an ended run wrote; none while it runs
        TWatchedRun* Run = nullptr;          ///< while it runs
        qint64 RunTimeMs = 0;
        int StatusNumber = 0;
        TState State = TState::Waiting;
        bool Signalled = false;
        bool HasStatus = false;
        bool Dropped = false;
    };

    void StartWaiting();
    void StartOne(std::size_t index);
    void RunEnded(std::size_t index, const TExitStatus& status);
    void FailToStart(std::size_t index, const std::string& why);
    void Count(TState state, int by);
    void SetState(std::size_t index, TState state);
    void KeepOutput(std::size_t index, std::unique_ptr<TOutputText> output);
    void KeepWithinBudget();
    void EndIfDone();

    std::vector<TRow> FRows;
    TBatchStart FStart;
    int FJobs;
    std::vector<std::size_t> FQueue; ///< the items of this round, in order
    std::size_t FNext = 0;           ///< the first of FQueue not started yet
    std::vector<std::size_t> FRunningItems;
    std::deque<std::size_t> FKept; ///< ended runs whose output is kept, oldest first
    qsizetype FKeptSize = 0;       ///< what the outputs in FKept cost
    std::size_t FRunningCount = 0;
    std::size_t FDoneCount = 0;
    std::size_t FFailedCount = 0;
    std::size_t FStoppedCount = 0;
    std::size_t FDroppedOutputs = 0;
    QElapsedTimer FRunTime;
    qint64 FEndedAfterMs = -1;
    bool FStarting = false;   ///< StartWaiting is on the stack
    bool FWasStopped = false; ///< the user stopped the batch once
    bool FStopping = false;   ///< runs were interrupted and have not all ended
    bool FLeft = false;       ///< left to run on their own: nothing more happens
};
