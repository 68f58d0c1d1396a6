#pragma once
// TBatchWindow: the runs of one --each batch, one per parameter: a row for each (its name, its
// state, how long it ran), the batch's progress, the selected run's output, Stop and "Run failed
// again". At most a given number of runs go at once, started in parameter order.

#include "app/output/BatchRuns.h"
#include "app/output/OutputWindow.h"
#include "core/Launcher.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeView;
class TBatchModel;
class TOutputText;
class TOutputView;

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

    /// The question a batch window asks unless it is given another: a box with "Stop them",
    /// "Leave them running" and Cancel.
    static TOutputWindow::TCloseChoice AskInBox(QWidget* window);

    const TBatchRuns& Runs() const { return *FRuns; }
    const TBatchModel& Model() const { return *FModel; }
    QTreeView* List() const { return FList; }
    /// The overall bar; its text reads "12 of 50 — 1 failed".
    QProgressBar* ProgressBar() const { return FBar; }
    QString ProgressText() const;
    QPushButton* StopButton() const { return FStopButton; }
    QPushButton* RunFailedAgainButton() const { return FAgainButton; }
    QPushButton* CloseButton() const { return FCloseButton; }
    /// Shows the output of the run of item.
    void SelectItem(std::size_t item);
    /// The item whose output shows, if any.
    std::optional<std::size_t> SelectedItem() const;
    /// What the note above the output says of what was dropped; empty while nothing was.
    QString DroppedText() const;
    /// What the output view shows.
    QString OutputText() const;

signals:
    /// Every run has ended (again, after "Run failed again"): the batch's exit status and how
    /// long it ran. Sent before the window closes itself.
    void Ended(int exitCode, qint64 runTimeMs);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void StateChanged(std::size_t item);
    void Received(std::size_t item);
    void OutputDropped(std::size_t item);
    void BatchEnded(int exitCode, qint64 runTimeMs);
    void RunFailedAgain();
    void Tick();
    void ShowProgress();
    void ScheduleProgress();
    void ResetView();
    void SyncView();
    void ShowDropped(const TOutputText* text, std::size_t item);
    void ShowButtons();

    std::vector<TBatchItem> FItems;
    TBatchRuns* FRuns;
    TBatchModel* FModel;
    TOutputWindow::TCloseQuestion FQuestion;
    bool FCloseWhenAllSucceed;
    QProgressBar* FBar;
    QTreeView* FList;
    QLabel* FDroppedNote;
    TOutputView* FView;
    QPushButton* FStopButton;
    QPushButton* FAgainButton;
    QPushButton* FCloseButton;
    QTimer* FClock;        ///< the running times move on
    QTimer* FProgressWait; ///< the bar follows a flood of ends a few times a second
    QTimer* FSyncTimer;    ///< the selected run's new output shows
    bool FCloseWhenEnded = false;
    bool FLeft = false;
};
