#pragma once
// TBatchWindow: the runs of one --each batch, one per parameter: a row for each (its name, its
// state, how long it ran), the batch's progress, the selected run's output, Stop and "Run failed
// again". At most a given number of runs go at once, started in parameter order.

#include "app/output/OutputWindow.h"
#include "core/Launcher.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

/// One run of a batch: the parameter it runs for and the command line built for it.
struct TBatchItem {
    std::string Name;    ///< what its row shows: the run's parameter
    std::string Command; ///< the command line the run starts
};

/// Starts the run of items[index] on pipes (RunCommandWatched with TWatchedStreams::Pipes, the
/// environment built for that run's parameter) and returns what that gave.
using TBatchStart = std::function<TWatchedStart(std::size_t index)>;

class TBatchWindow : public QWidget {
    Q_OBJECT

public:
    /// The exit status of a batch: every run succeeded, some failed (as xargs says it), or the
    /// user stopped it.
    static constexpr int kAllSucceeded = 0;
    static constexpr int kSomeFailed = 123;
    static constexpr int kStopped = 130;

    /// Runs items through start, at most jobs (at least 1) at once, once Start() is called.
    /// closeWhenAllSucceed: the window closes itself once every run has succeeded.
    TBatchWindow(const QString& title, std::vector<TBatchItem> items, TBatchStart start, int jobs,
                 bool closeWhenAllSucceed, QWidget* parent = nullptr);
    ~TBatchWindow() override;

    const std::vector<TBatchItem>& Items() const { return FItems; }
    /// Starts the first runs.
    void Start();
    /// Interrupts the runs going on as an output window's Stop does and cancels those waiting.
    void Stop();
    /// Whether a run goes on or waits.
    bool Running() const;
    /// kAllSucceeded, kSomeFailed or kStopped once the batch has ended; kAllSucceeded before.
    int ExitCode() const;
    /// Asks question when the window is closed while runs go on; by default a box.
    void SetCloseQuestion(TOutputWindow::TCloseQuestion question);
    /// cmdform is about to end: the runs going on are left to run on their own, the waiting ones
    /// are never started, and the window closes without asking.
    void LeaveRunsRunning();

signals:
    /// Every run has ended (again, after "Run failed again"): the batch's exit status and how
    /// long it ran. Sent before the window closes itself.
    void Ended(int exitCode, qint64 runTimeMs);

private:
    std::vector<TBatchItem> FItems;
    TBatchStart FStart;
    int FJobs;
    bool FCloseWhenAllSucceed;
};
