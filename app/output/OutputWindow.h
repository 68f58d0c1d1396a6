#pragma once
// TOutputWindow: the window of one run: the command line, what the command writes as it
// arrives, how long it has run and how it ended, whether long lines wrap, Stop and Close.

#include "platform/WatchedProcess.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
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

    /// Watches child, started from command. Without a question the user is asked in a box.
    TOutputWindow(const std::string& command, TChildProcess child, TCloseQuestion question = {},
                  QWidget* parent = nullptr);
    ~TOutputWindow() override;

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
    TOutputView* View() const { return FView; }
    const TOutputText& Text() const { return *FText; }

    /// Keeps the window above owner, a window that stays on top and stays open beside it (the
    /// dialog after Shift+OK): it becomes owner's transient dialog, which window managers stack
    /// above its owner. Called before the window is shown.
    void StayAbove(QWidget* owner);
    /// Makes the window stand on its own again once its owner has closed: a transient is left out
    /// of the task bar by some window managers, and a window left running must be found there.
    void StandAlone();

signals:
    /// The command has ended; all it wrote has been taken in.
    void Ended(const TExitStatus& status);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Receive(TWatchedProcess::TStream stream, const QByteArray& bytes);
    void ShowOutput();
    void ShowDropped();
    void ShowStatus();
    void SetStatus(const QString& text, const QString& detail = {}, bool failed = false);
    void DescribeErrorLines();
    void CommandEnded();
    void StopCommand();

    std::unique_ptr<TOutputText> FText;
    TWatchedProcess* FProcess; ///< none once the command was left running on its own
    TCloseQuestion FQuestion;
    QLineEdit* FCommand;
    QLabel* FDroppedNote;
    TOutputView* FView;
    QLabel* FStatus;
    QCheckBox* FWrap;
    QPushButton* FStop;
    QPushButton* FClose;
    QTimer* FSyncTimer;
    QTimer* FClock;
    QElapsedTimer FRunTime;
    QString FStatusText;
    qint64 FEndedAfterMs = -1;
    bool FCloseWhenEnded = false;
    bool FStopping = false; ///< the user asked the command to stop
};
