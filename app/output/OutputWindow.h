#pragma once
// TOutputWindow: the window of one run: the command line, what the command writes as it
// arrives (on a terminal of the window's size), a line to answer its prompts, how long it has
// run, its progress and how it ended, whether long lines wrap, Stop and Close. It shows a run
// from its start (--show-output) or one that has already ended (--show-errors).

#include "app/output/LauncherEntry.h"
#include "app/output/WatchedRun.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class TOutputText;
class TOutputView;

class TOutputWindow : public QWidget {
    Q_OBJECT

public:
    /// What to do when the window is closed while the command runs.
    enum class TCloseChoice { Stop, LeaveRunning, KeepOpen };
    using TCloseQuestion = std::function<TCloseChoice(QWidget* window)>;
    /// The question a window asks unless it is given another: a box with "Stop it", "Leave it
    /// running" and Cancel.
    static TCloseChoice AskInBox(QWidget* window);

    /// Watches child, started from command. Without a question the user is asked in a box.
    TOutputWindow(const std::string& command, TChildProcess child, TCloseQuestion question = {},
                  QWidget* parent = nullptr);
    /// Shows run, which the window takes over: as it goes on, or as it ended when it has.
    explicit TOutputWindow(std::unique_ptr<TWatchedRun> run, TCloseQuestion question = {}, QWidget* parent = nullptr);
    ~TOutputWindow() override;

    const TWatchedRun& Run() const { return *FRun; }
    /// Leaves the command to run on its own, as "Leave it running" does, without closing.
    void LeaveCommandRunning();

    /// How the command ended, once it has.
    const std::optional<TExitStatus>& Status() const;
    bool Running() const;
    /// The status line as plain text: "Running for 2.0 s", "exited with status 0 (2.0 s)",
    /// "Stopped — killed by signal INT (2.0 s)".
    QString StatusText() const { return FStatusText; }
    QLabel* StatusLabel() const { return FStatus; }
    /// What the note above the output says about dropped lines; empty while none were dropped.
    QString DroppedText() const;
    QString OutputText() const;
    QPushButton* StopButton() const { return FStop; }
    QPushButton* CloseButton() const { return FClose; }
    QCheckBox* WrapBox() const { return FWrap; }
    /// The line under the output whose Enter sends it to the command's input, masked while the
    /// terminal does not echo (a password); Ctrl+D ends the input, Ctrl+C interrupts.
    QLineEdit* InputLine() const { return FInput; }
    /// The progress a line rewritten in place shows, beside the status; hidden without one.
    QProgressBar* ProgressBar() const { return FProgress; }
    TOutputView* View() const { return FView; }
    const TOutputText& Text() const;

    /// Keeps the window above owner, a window that stays on top and stays open beside it (the
    /// dialog after Shift+OK): it becomes owner's transient dialog, which window managers stack
    /// above its owner. Called before the window is shown.
    void StayAbove(QWidget* owner);
    /// Makes the window stand on its own again once its owner has closed: a transient is left out
    /// of the task bar by some window managers, and a window left running must be found there.
    void StandAlone();

signals:
    /// The command has ended; all it wrote has been taken in. Not for a run that had ended when
    /// the window opened.
    void Ended(const TExitStatus& status);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Receive();
    void ShowOutput();
    void ShowDropped();
    void ShowStatus();
    void SetStatus(const QString& text, const QString& detail = {}, bool failed = false);
    void DescribeErrorLines();
    void CommandEnded();
    void ShowEnd();
    void StopCommand();
    void SendLine();
    void EndInput();
    bool TerminalKey(QWidget* widget, const QKeyEvent& key, bool press);
    void FollowEchoing();
    void FitTerminal();
    void ShowProgress(std::optional<double> percent);

    TWatchedRun* FRun; ///< the window's child
    TCloseQuestion FQuestion;
    QLineEdit* FCommand;
    QLabel* FDroppedNote;
    TOutputView* FView;
    QLineEdit* FInput;
    QLabel* FStatus;
    QProgressBar* FProgress;
    QCheckBox* FWrap;
    QPushButton* FStop;
    QPushButton* FClose;
    QTimer* FSyncTimer;
    QTimer* FClock;
    QTimer* FEchoWatch;  ///< while the command runs: whether the terminal echoes
    QTimer* FResizeWait; ///< the terminal takes the view's size once resizing pauses
    TLauncherEntry FLauncherEntry;
    QElapsedTimer FSinceSync; ///< since the view was last brought up to date
    QString FStatusText;
    bool FCloseWhenEnded = false;
    bool FStopping = false;    ///< the user asked the command to stop
    bool FOpenedEnded = false; ///< the run had ended when the window opened
};
