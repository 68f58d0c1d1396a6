/*
 * Drives a batch through a queue of item indexes. StartWaiting starts runs from FNext while fewer
 * than FJobs are running, and each run's end calls it again, so the batch moves on through the
 * event loop. Each state change goes through SetState, which keeps the per-state counters that
 * Running, ExitCode and Ended read. Ended runs' output is listed in FKept, oldest first, and
 * KeepWithinBudget trims it. EndIfDone emits BatchEnded once nothing runs or waits.
 */
#include "app/output/BatchRuns.h"

#include "app/output/WatchedRun.h"

#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

// Starts that fail at once (a program not found) take no turn of the event loop; after this many
// starts in a row the window gets one, so that a batch of failures never holds it still.
constexpr int kStartsPerTurn = 64;

} // namespace

TBatchRuns::TBatchRuns(std::size_t count, TBatchStart start, int jobs, QObject* parent)
    : QObject(parent), FRows(count), FStart(std::move(start)), FJobs(std::max(jobs, 1)), FQueue(count)
{
    // The first round queues every item in order.
    std::iota(FQueue.begin(), FQueue.end(), std::size_t{0});
}

TBatchRuns::~TBatchRuns() = default;

void TBatchRuns::Start()
{
    // A valid timer doubles as the started flag, so a second call does nothing.
    if (FRunTime.isValid())
        return;
    FRunTime.start();
    StartWaiting();
}

int TBatchRuns::ExitCode() const
{
    // Stopping outranks failures: a stopped batch that also has failed runs still gives 130.
    if (FWasStopped)
        return 130;
    return FFailedCount > 0 ? 123 : 0;
}

qint64 TBatchRuns::RunTimeMs() const
{
    // The time freezes once the batch has ended, and it is 0 before Start.
    if (FEndedAfterMs >= 0)
        return FEndedAfterMs;
    return FRunTime.isValid() ? FRunTime.elapsed() : 0;
}

std::optional<TExitStatus> TBatchRuns::Status(std::size_t index) const
{
    const TRow& row = FRows[index];
    if (!row.HasStatus)
        return std::nullopt;
    return TExitStatus{row.Signalled, row.StatusNumber};
}

qint64 TBatchRuns::RunTimeMs(std::size_t index) const
{
    const TRow& row = FRows[index];
    // A running row asks its TWatchedRun for the live time. An ended row uses the time that
    // RunEnded saved.
    return row.Run ? row.Run->RunTimeMs() : row.RunTimeMs;
}

const TOutputText* TBatchRuns::Output(std::size_t index) const
{
    const TRow& row = FRows[index];
    return row.Run ? &row.Run->Text() : row.Output.get();
}

// Runs end through the event loop, each starting the next one in its place; this is where the
// batch's end is seen.
void TBatchRuns::StartWaiting()
{
    // This guards against a call made while the loop below is still running. After LeaveRunning,
    // nothing more starts.
    if (FStarting || FLeft)
        return;
    FStarting = true;
    int started = 0;
    while (!FStopping && FRunningCount < static_cast<std::size_t>(FJobs) && FNext < FQueue.size()) {
        // Starts that fail at once leave the running count at 0. For example, 200 such items take
        // four calls: 64, 64, 64 and then 8.
        if (started++ == kStartsPerTurn) {
            QTimer::singleShot(0, this, &TBatchRuns::StartWaiting);
            break;
        }
        StartOne(FQueue[FNext++]);
    }
    FStarting = false;
    // The end is checked after every call, so a batch in which every start failed still ends here,
    // since no RunEnded will come.
    EndIfDone();
}

void TBatchRuns::StartOne(std::size_t index)
{
    TWatchedStart started = FStart(index);
    if (started.Failure) {
        FailToStart(index, *started.Failure);
        return;
    }
    TRow& row = FRows[index];
    // With neither a child nor a failure, Status later gives a status that is not signalled, with
    // number 0.
    if (!started.Child) {
        // The desktop opened a document: nothing of cmdform's to watch, and it did not fail.
        row.HasStatus = true;
        SetState(index, TState::Done);
        return;
    }
    auto* run = new TWatchedRun(std::string(), *started.Child, this, kRunBudget);
    row.Run = run;
    FRunningItems.push_back(index);
    connect(run, &TWatchedRun::Received, this, [this, index] { emit Received(index); });
    connect(run, &TWatchedRun::Ended, this, [this, index](const TExitStatus& status) { RunEnded(index, status); });
    SetState(index, TState::Running);
    // Each running run reserves kRunBudget of the batch's budget, which leaves less room for the
    // output already kept.
    KeepWithinBudget();
}

void TBatchRuns::RunEnded(std::size_t index, const TExitStatus& status)
{
    TRow& row = FRows[index];
    TWatchedRun* run = std::exchange(row.Run, nullptr);
    row.RunTimeMs = run->RunTimeMs();
    row.HasStatus = true;
    row.Signalled = status.Signalled;
    row.StatusNumber = status.Number;
    *std::find(FRunningItems.begin(), FRunningItems.end(), index) = FRunningItems.back();
    FRunningItems.pop_back();
    std::unique_ptr<TOutputText> output = run->TakeText();
    // Its signal is still being sent.
    run->deleteLater();
    // An empty output is not kept, so Output gives none for a run that wrote nothing.
    if (output->EndLine() > output->FirstLine())
        KeepOutput(index, std::move(output));
    // A run that failed after Stop interrupted it was stopped; one that finished well anyway is done.
    if (!status.Failed())
        SetState(index, TState::Done);
    else
        SetState(index, FStopping ? TState::Stopped : TState::Failed);
    // This fills the freed slot, or ends the batch through EndIfDone when nothing is left to
    // start.
    StartWaiting();
}

void TBatchRuns::FailToStart(std::size_t index, const std::string& why)
{
    // The reason is stored as error output, so the row can show why the run never started. It
    // counts against the budget like any other output.
    auto output = std::make_unique<TOutputText>(kRunBudget);
    output->Append(TOutputText::Errors, QByteArray::fromStdString(why + '\n'));
    output->Finish();
    KeepOutput(index, std::move(output));
    SetState(index, TState::Failed);
}

void TBatchRuns::Count(TState state, int by)
{
    // Only the sign of by matters. Waiting has no counter, so moving into or out of Waiting
    // changes no count.
    const auto change = [by](std::size_t& counter) { counter = by > 0 ? counter + 1 : counter - 1; };
    switch (state) {
    case TState::Waiting:
        break;
    case TState::Running:
        change(FRunningCount);
        break;
    case TState::Done:
        change(FDoneCount);
        break;
    case TState::Failed:
        change(FFailedCount);
        break;
    case TState::Stopped:
        change(FStoppedCount);
        break;
    }
}

void TBatchRuns::SetState(std::size_t index, TState state)
{
    TRow& row = FRows[index];
    // Every row starts as Waiting, which counts nothing, so the counters follow the rows' states.
    Count(row.State, -1);
    Count(state, +1);
    row.State = state;
    emit StateChanged(index);
}

void TBatchRuns::KeepOutput(std::size_t index, std::unique_ptr<TOutputText> output)
{
    FKeptSize += output->Size();
    FRows[index].Output = std::move(output);
    FKept.push_back(index);
    KeepWithinBudget();
}

// The runs going on may each fill their own budget; what is left of the batch's holds the ended
// runs' output, the oldest dropped first.
void TBatchRuns::KeepWithinBudget()
{
    const qsizetype running = static_cast<qsizetype>(FRunningCount) * kRunBudget;
    // The limit is clamped at 0. With many jobs running, every ended output may therefore be
    // dropped.
    const qsizetype limit = std::max<qsizetype>(kBatchBudget - running, 0);
    while (FKeptSize > limit && !FKept.empty()) {
        const std::size_t index = FKept.front();
        FKept.pop_front();
        TRow& row = FRows[index];
        FKeptSize -= row.Output->Size();
        row.Output.reset();
        row.Dropped = true;
        ++FDroppedOutputs;
        emit OutputDroppedFor(index);
    }
}

void TBatchRuns::Stop()
{
    if (!Running() || FLeft)
        return;
    FWasStopped = true;
    // Waiting runs are never started.
    const std::size_t end = FQueue.size();
    // Moving FNext to the end means StartWaiting starts none of these runs; each one is marked
    // Stopped without a status.
    for (std::size_t next = std::exchange(FNext, end); next < end; ++next)
        SetState(FQueue[next], TState::Stopped);
    // While runs are going on, FStopping makes their failing ends count as Stopped.
    FStopping = FRunningCount > 0;
    // The loop walks a copy, so a run that ends and edits FRunningItems during the loop cannot
    // disturb it.
    for (const std::size_t index : std::vector<std::size_t>(FRunningItems))
        FRows[index].Run->Process()->Stop();
    // With nothing running, the batch ends here, since no RunEnded will follow.
    EndIfDone();
}

void TBatchRuns::RunFailedAgain()
{
    if (Running() || FLeft || FFailedCount == 0)
        return;
    // Failed rows leave FKept before their output is reset, so KeepWithinBudget never meets a kept
    // row without output.
    std::erase_if(FKept, [this](std::size_t index) { return FRows[index].State == TState::Failed; });
    FQueue.clear();
    for (std::size_t index = 0; index < FRows.size(); ++index) {
        TRow& row = FRows[index];
        if (row.State != TState::Failed)
            continue;
        if (row.Output)
            FKeptSize -= row.Output->Size();
        row.Output.reset();
        row.Dropped = false;
        row.HasStatus = false;
        row.RunTimeMs = 0;
        FQueue.push_back(index);
        // Returning to Waiting lowers FFailedCount, so ExitCode can give 0 again when every
        // retried run succeeds and the batch was never stopped.
        SetState(index, TState::Waiting);
    }
    FNext = 0;
    // This unfreezes RunTimeMs and lets EndIfDone report the end of this round, timed from this
    // moment.
    FEndedAfterMs = -1;
    FRunTime.start();
    StartWaiting();
}

void TBatchRuns::LeaveRunning()
{
    FLeft = true;
    // Nothing waiting will start. FLeft also keeps StartWaiting, Stop and EndIfDone from acting.
    FNext = FQueue.size();
    for (const std::size_t index : FRunningItems)
        FRows[index].Run->Abandon();
}

void TBatchRuns::EndIfDone()
{
    // The end is reported once per round, never after LeaveRunning, and never before Start.
    if (Running() || FLeft || FEndedAfterMs >= 0 || !FRunTime.isValid())
        return;
    FStopping = false;
    FEndedAfterMs = FRunTime.elapsed();
    emit BatchEnded(ExitCode(), FEndedAfterMs);
}
