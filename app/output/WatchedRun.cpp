#include "app/output/WatchedRun.h"

TWatchedRun::TWatchedRun(std::string command, TChildProcess child, QObject* parent, qsizetype outputBudget)
    : QObject(parent), FCommand(std::move(command)), FText(std::make_unique<TOutputText>(outputBudget)),
      FProcess(new TWatchedProcess(child, this)), FOnTerminal(child.Terminal)
{
    if (!FOnTerminal) {
        FText->SetTerminalSize(static_cast<int>(TOutputText::kMaxLineLength), TOutputText::kDefaultRows);
        // A pipe has no terminal driver to send a line feed as carriage return and line feed: the
        // screen is put in newline mode (LNM), or each line would start where the last one ended.
        FText->Append(TOutputText::Output, "\x1b[20h");
    }
    connect(FProcess, &TWatchedProcess::Received, this,
            [this](TWatchedProcess::TStream stream, const QByteArray& bytes) {
                FText->Append(stream == TWatchedProcess::Errors ? TOutputText::Errors : TOutputText::Output, bytes);
                emit Received();
            });
    connect(FProcess, &TWatchedProcess::Ended, this, &TWatchedRun::End);
    FRunTime.start();
}

TWatchedRun::~TWatchedRun() = default;

qint64 TWatchedRun::RunTimeMs() const
{
    return FEndedAfterMs >= 0 ? FEndedAfterMs : FRunTime.elapsed();
}

void TWatchedRun::SetTerminalSize(int columns, int rows)
{
    if (!FOnTerminal)
        return;
    FText->SetTerminalSize(columns, rows);
    if (FProcess)
        FProcess->SetTerminalSize(columns, rows);
}

void TWatchedRun::Abandon()
{
    if (!FProcess)
        return;
    // From here on the process looks after itself and goes when it has been reaped.
    disconnect(FProcess, nullptr, this, nullptr);
    FProcess->setParent(nullptr);
    FProcess->Abandon();
    FProcess = nullptr;
}

void TWatchedRun::End()
{
    FEndedAfterMs = FRunTime.elapsed();
    FStatus = FProcess->Status();
    FText->Finish();
    emit Ended(*FStatus);
}
