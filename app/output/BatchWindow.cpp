#include "app/output/BatchWindow.h"

// A placeholder that starts nothing, until the batch runner lands.

TBatchWindow::TBatchWindow(const QString& title, std::vector<TBatchItem> items, TBatchStart start, int jobs,
                           bool closeWhenAllSucceed, QWidget* parent)
    : QWidget(parent), FItems(std::move(items)), FStart(std::move(start)), FJobs(jobs < 1 ? 1 : jobs),
      FCloseWhenAllSucceed(closeWhenAllSucceed)
{
    setWindowTitle(title);
}

TBatchWindow::~TBatchWindow() = default;

void TBatchWindow::Start() {}

void TBatchWindow::Stop() {}

bool TBatchWindow::Running() const
{
    return false;
}

int TBatchWindow::ExitCode() const
{
    return kAllSucceeded;
}

void TBatchWindow::SetCloseQuestion(TOutputWindow::TCloseQuestion question)
{
    (void)question;
}

void TBatchWindow::LeaveRunsRunning() {}
