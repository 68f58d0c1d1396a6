#pragma once
// TWatchedRun: one run of a command that cmdform watches, with a window or without one: its
// command line, what it writes (kept in a TOutputText), how long it has run and how it ended.

#include "app/output/OutputText.h"
#include "platform/WatchedProcess.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <optional>
#include <string>

class TWatchedRun : public QObject {
    Q_OBJECT

public:
    /// Watches child, started from command, from now on, keeping the last outputBudget bytes of
    /// its output (TOutputText's budget). Output on a pipe has no width of its own: its lines are
    /// kept as long as they are written, up to TOutputText::kMaxLineLength.
    TWatchedRun(std::string command, TChildProcess child, QObject* parent = nullptr,
                qsizetype outputBudget = TOutputText::kDefaultBudget);
    ~TWatchedRun() override;

    const std::string& Command() const { return FCommand; }
    const TOutputText& Text() const { return *FText; }
    /// Hands over the text once the run has ended, for a caller that keeps it longer than the
    /// run; Text() must not be asked after that.
    std::unique_ptr<TOutputText> TakeText() { return std::move(FText); }
    /// The process while it is watched; none once it was left to run on its own.
    TWatchedProcess* Process() const { return FProcess; }
    /// Whether the command's input and output are a terminal.
    bool OnTerminal() const { return FOnTerminal; }
    bool Running() const { return FProcess && FProcess->Running(); }
    /// How it ended, once it has; none while it runs, or when it was left running before it ended.
    const std::optional<TExitStatus>& Status() const { return FStatus; }
    /// How long it has run, or ran until it ended, in milliseconds.
    qint64 RunTimeMs() const;
    /// The terminal's size, for the command (SIGWINCH) and for the text; nothing without a terminal.
    void SetTerminalSize(int columns, int rows);
    /// Leaves the command to run on its own (TWatchedProcess::Abandon): nothing more is read; what
    /// was read is kept.
    void Abandon();

signals:
    /// More of what the command writes is in Text().
    void Received();
    /// The command has ended and all it wrote is in Text(), which is finished.
    void Ended(const TExitStatus& status);

private:
    void End();

    std::string FCommand;
    std::unique_ptr<TOutputText> FText;
    TWatchedProcess* FProcess;
    bool FOnTerminal;
    QElapsedTimer FRunTime;
    qint64 FEndedAfterMs = -1;
    std::optional<TExitStatus> FStatus;
};
