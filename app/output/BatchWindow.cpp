/*
 * Shows one batch of runs driven by a TBatchRuns. The runs' signals reach three places:
 * TBatchModel refreshes the list's rows, the bar is redrawn at most every kSyncIntervalMs through
 * FProgressWait, and the output view of the selected row is filled from FRuns in chunks of
 * kLinesPerSync through FSyncTimer. The constructor only builds and connects, and nothing runs
 * until Start(). Closing while runs go on asks FQuestion. The runs can then be stopped, with the
 * window closing once BatchEnded comes, or left running, after which FLeft makes Running() read
 * false.
 */
#include "app/output/BatchWindow.h"

#include "app/MessageBoxes.h"
#include "app/output/BatchModel.h"
#include "app/output/OutputColours.h"
#include "app/output/OutputText.h"
#include "app/output/OutputView.h"
#include "inputs/Accessibility.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

namespace {

// New output of the selected run, and the bar after a run's end, show at most this often.
constexpr int kSyncIntervalMs = 100;
// Lines added to the view at one time, as in the output window.
constexpr qint64 kLinesPerSync = 2000;

} // namespace

// Members are built in the header's order of declaration, so FItems is filled before FRuns reads
// FItems.size() and before FModel takes FItems and *FRuns. FItems must stay declared above them.
TBatchWindow::TBatchWindow(const QString& title, std::vector<TBatchItem> items, TBatchStart start, int jobs,
                           bool closeWhenAllSucceed, QWidget* parent)
    : QWidget(parent, Qt::Window), FItems(std::move(items)),
      FRuns(new TBatchRuns(FItems.size(), std::move(start), jobs, this)), FModel(new TBatchModel(FItems, *FRuns, this)),
      FQuestion(AskInBox), FCloseWhenAllSucceed(closeWhenAllSucceed), FBar(new QProgressBar(this)),
      FList(new QTreeView(this)), FDroppedNote(new QLabel(this)), FView(new TOutputView(this)),
      FStopButton(new QPushButton(tr("&Stop"), this)), FAgainButton(new QPushButton(tr("&Run failed again"), this)),
      FCloseButton(new QPushButton(tr("&Close"), this)), FClock(new QTimer(this)), FProgressWait(new QTimer(this)),
      FSyncTimer(new QTimer(this))
{
    setWindowTitle(title);
    SetAccessibleRole(this, QAccessible::Window);
    resize(720, 540);
    // The model draws failed rows in this colour; changeEvent sets it again when the palette
    // changes.
    FModel->SetFailedColour(OutputColours(palette()).FailedStatus);
    BuildLayout();

    connect(FRuns, &TBatchRuns::StateChanged, this, &TBatchWindow::StateChanged);
    connect(FRuns, &TBatchRuns::Received, this, &TBatchWindow::Received);
    connect(FRuns, &TBatchRuns::OutputDroppedFor, this, &TBatchWindow::OutputDropped);
    connect(FRuns, &TBatchRuns::BatchEnded, this, &TBatchWindow::BatchEnded);
    connect(FStopButton, &QPushButton::clicked, this, &TBatchWindow::Stop);
    connect(FAgainButton, &QPushButton::clicked, this, &TBatchWindow::RunFailedAgain);
    connect(FCloseButton, &QPushButton::clicked, this, &QWidget::close);
    // The list's selection model exists only once BuildLayout has set the model, so this connect
    // must come after it. ResetView takes none of the signal's two arguments.
    connect(FList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TBatchWindow::ResetView);
    connect(FClock, &QTimer::timeout, this, &TBatchWindow::Tick);
    // Single-shot and started only while idle, so a burst of state changes redraws the bar once,
    // kSyncIntervalMs after the first.
    FProgressWait->setSingleShot(true);
    connect(FProgressWait, &QTimer::timeout, this, &TBatchWindow::ShowProgress);
    FSyncTimer->setSingleShot(true);
    connect(FSyncTimer, &QTimer::timeout, this, &TBatchWindow::SyncView);

    // The connection above is already in place, so selecting the first row runs ResetView and
    // fills the view. With no items nothing is selected and the view stays empty.
    if (!FItems.empty())
        FList->setCurrentIndex(FModel->index(0, 0));
    ShowProgress();
    ShowButtons();
}

TBatchWindow::~TBatchWindow() = default;

void TBatchWindow::BuildLayout()
{
    FBar->setAccessibleName(tr("Progress of the batch"));
    // A bar whose minimum and maximum are both 0 shows as busy, so an empty batch gets the range 0
    // to 1 and reads "0 of 0".
    FBar->setRange(0, std::max(static_cast<int>(FItems.size()), 1));
    FBar->setTextVisible(true);
    FList->setModel(FModel);
    FList->setAccessibleName(tr("Runs"));
    FList->setAccessibleDescription(tr("One row for each run: what it runs for, its state and how long it ran. "
                                       "The selected run's output shows below."));
    // Rows of one height let the list find a row without measuring those above it.
    FList->setUniformRowHeights(true);
    FList->setRootIsDecorated(false);
    FList->setItemsExpandable(false);
    FList->setAllColumnsShowFocus(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->header()->setStretchLastSection(false);
    // The name column takes the width left over; state and time start at 220 and 90 pixels and the
    // user may drag them.
    FList->header()->setSectionResizeMode(TBatchModel::NameColumn, QHeaderView::Stretch);
    FList->header()->setSectionResizeMode(TBatchModel::StateColumn, QHeaderView::Interactive);
    FList->header()->resizeSection(TBatchModel::StateColumn, 220);
    FList->header()->setSectionResizeMode(TBatchModel::TimeColumn, QHeaderView::Interactive);
    FList->header()->resizeSection(TBatchModel::TimeColumn, 90);
    FDroppedNote->setWordWrap(true);
    FDroppedNote->hide();
    FView->setAccessibleName(tr("Output of the selected run"));
    FAgainButton->setAccessibleDescription(tr("Runs the failed runs again, and only them."));

    // The note and the view share one inner widget. Adding FView to its layout makes that widget
    // FView's parent, and ResetView swaps the view through the parent's layout.
    auto* output = new QWidget(this);
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->setContentsMargins(0, 0, 0, 0);
    outputLayout->addWidget(FDroppedNote);
    outputLayout->addWidget(FView, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Neither the list nor the output can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(FList);
    splitter->addWidget(output);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FStopButton);
    buttons->addWidget(FAgainButton);
    buttons->addWidget(FCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBar);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
}

// Stop, LeaveRunning, or KeepOpen for Cancel and for any other way the box is left.
TOutputWindow::TCloseChoice TBatchWindow::AskInBox(QWidget* window)
{
    QMessageBox box(QMessageBox::Question, window->windowTitle(),
                    tr("Runs are still going on. Stop them, or leave those running to run on their own (their "
                       "output is then discarded) and start no more?"),
                    QMessageBox::NoButton, window);
    QPushButton* stop = box.addButton(tr("&Stop them"), QMessageBox::DestructiveRole);
    QPushButton* leave = box.addButton(tr("&Leave them running"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // Enter stops the runs.
    box.setDefaultButton(stop);
    NameBoxIcon(box);
    box.exec();
    if (box.clickedButton() == stop)
        return TOutputWindow::TCloseChoice::Stop;
    if (box.clickedButton() == leave)
        return TOutputWindow::TCloseChoice::LeaveRunning;
    return TOutputWindow::TCloseChoice::KeepOpen;
}

void TBatchWindow::Start()
{
    // Each second the running times in the list move on.
    FClock->start(1000);
    FRuns->Start();
    ShowButtons();
}

void TBatchWindow::Stop()
{
    FRuns->Stop();
    ShowProgress();
    ShowButtons();
}

bool TBatchWindow::Running() const
{
    // After the runs were left they may still run in FRuns, but the window no longer counts them,
    // so closing and Escape no longer ask.
    return !FLeft && FRuns->Running();
}

int TBatchWindow::ExitCode() const
{
    // While runs go on this reads kAllSucceeded, whatever the runs so far did.
    return Running() ? kAllSucceeded : FRuns->ExitCode();
}

void TBatchWindow::SetCloseQuestion(TOutputWindow::TCloseQuestion question)
{
    // An empty function falls back to the box.
    FQuestion = question ? std::move(question) : AskInBox;
}

void TBatchWindow::LeaveRunsRunning()
{
    FRuns->LeaveRunning();
    // FLeft must be set before close() so that closeEvent sees Running() false and does not ask.
    FLeft = true;
    FClock->stop();
    close();
}

QString TBatchWindow::ProgressText() const
{
    return FBar->text();
}

void TBatchWindow::SelectItem(std::size_t item)
{
    // Items index FItems and rows index the model; PutFailedFirst reorders rows, so the two are
    // mapped through RowOf and ItemAt.
    FList->setCurrentIndex(FModel->index(FModel->RowOf(item), 0));
}

std::optional<std::size_t> TBatchWindow::SelectedItem() const
{
    const QModelIndex current = FList->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return FModel->ItemAt(current.row());
}

QString TBatchWindow::DroppedText() const
{
    return FDroppedNote->isHidden() ? QString() : FDroppedNote->text();
}

QString TBatchWindow::OutputText() const
{
    return FView->toPlainText();
}

void TBatchWindow::StateChanged(std::size_t item)
{
    // The row is redrawn at once, but the bar only once the wait ends.
    FModel->ItemChanged(item);
    ScheduleProgress();
    // A run that starts (again) writes a new text; the view starts over with it.
    const TBatchRuns::TState state = FRuns->State(item);
    if (SelectedItem() == item && (state == TBatchRuns::TState::Running || state == TBatchRuns::TState::Waiting))
        ResetView();
    else if (SelectedItem() == item)
        SyncView();
}

void TBatchWindow::Received(std::size_t item)
{
    // Output after a quiet spell shows at once; while it keeps coming, kSyncIntervalMs apart.
    if (SelectedItem() == item && !FSyncTimer->isActive())
        FSyncTimer->start(kSyncIntervalMs);
}

void TBatchWindow::OutputDropped(std::size_t item)
{
    // The run's text is gone, so the view starts over and the note says why.
    if (SelectedItem() == item)
        ResetView();
}

void TBatchWindow::BatchEnded(int exitCode, qint64 runTimeMs)
{
    // No run goes on any more; the last refresh shows the final times.
    FClock->stop();
    FModel->RunningTimesChanged();
    if (FRuns->Failed() > 0) {
        // Failed rows move to the top, where the user looks first.
        FModel->PutFailedFirst();
        FList->scrollToTop();
    }
    ShowProgress();
    ShowButtons();
    // Listeners hear the end before the window may close below.
    emit Ended(exitCode, runTimeMs);
    // FCloseWhenEnded is set when the user chose to stop runs on close. With closeWhenAllSucceed
    // and exit code kSomeFailed (123), the window stays open.
    if (FCloseWhenEnded || (FCloseWhenAllSucceed && exitCode == kAllSucceeded))
        close();
}

void TBatchWindow::RunFailedAgain()
{
    // BatchEnded stopped the clock; the runs started again need it.
    FClock->start(1000);
    FRuns->RunFailedAgain();
    ShowProgress();
    ShowButtons();
}

void TBatchWindow::Tick()
{
    FModel->RunningTimesChanged();
}

void TBatchWindow::ScheduleProgress()
{
    // A call while the wait goes on rides along with it. ShowProgress stops the wait, so calling
    // it directly makes a pending redraw unneeded.
    if (!FProgressWait->isActive())
        FProgressWait->start(kSyncIntervalMs);
}

// "12 of 50 — 1 failed": the runs that ended of all, and those that failed or were stopped.
void TBatchWindow::ShowProgress()
{
    FProgressWait->stop();
    // With 50 items, 12 ended, 2 failed and 1 stopped, the text reads "12 of 50 — 2 failed, 1
    // stopped".
    QString text = tr("%L1 of %L2").arg(FRuns->Ended()).arg(FItems.size());
    QStringList details;
    if (FRuns->Failed() > 0)
        details << tr("%L1 failed").arg(FRuns->Failed());
    if (FRuns->Stopped() > 0)
        details << tr("%L1 stopped").arg(FRuns->Stopped());
    if (!details.isEmpty())
        text += QStringLiteral(" \u2014 ") + details.join(QStringLiteral(", "));
    // The bar's text is its own: a % in a file name must not read as a placeholder.
    QString format = text;
    format.replace(QLatin1Char('%'), QStringLiteral("%%"));
    FBar->setFormat(format);
    FBar->setValue(static_cast<int>(FRuns->Ended()));
    // Screen readers get the text as it is, without the doubled %.
    FBar->setAccessibleDescription(text);
}

void TBatchWindow::ShowButtons()
{
    // Stop is off while a stop is already under way; "Run failed again" is on only after the batch
    // ended with failures.
    FStopButton->setEnabled(Running() && !FRuns->Stopping());
    FAgainButton->setEnabled(!Running() && FRuns->Failed() > 0);
}

// The selected run changed, or its text did: the view starts over.
void TBatchWindow::ResetView()
{
    // The new view takes over the old one's accessible name and its wrap setting.
    auto* view = new TOutputView(this);
    view->setAccessibleName(FView->accessibleName());
    view->WrapAction()->setChecked(FView->WrapAction()->isChecked());
    // replaceWidget hands back the layout item that held the old view. Deleting that item does not
    // delete the widget, hence the next line.
    delete FView->parentWidget()->layout()->replaceWidget(FView, view);
    delete FView;
    FView = view;
    // A pending sync is dropped, as SyncView runs now.
    FSyncTimer->stop();
    SyncView();
}

void TBatchWindow::SyncView()
{
    const std::optional<std::size_t> item = SelectedItem();
    const TOutputText* text = item ? FRuns->Output(*item) : nullptr;
    // With no selection text is null and ShowDropped finds no selection, so the note hides.
    ShowDropped(text, item.value_or(0));
    if (!item) {
        FView->setPlaceholderText({});
        return;
    }
    if (!text) {
        const TBatchRuns::TState state = FRuns->State(*item);
        // The placeholder is "Not started yet." while waiting. It is empty while running, or when
        // the output was dropped, since the note then explains. A run that ended with no text
        // reads "Nothing was written."
        FView->setPlaceholderText(state == TBatchRuns::TState::Waiting ? tr("Not started yet.")
                                  : state == TBatchRuns::TState::Running || FRuns->OutputDropped(*item)
                                      ? QString()
                                      : tr("Nothing was written."));
        return;
    }
    // Each pass adds at most kLinesPerSync lines, and a zero timer goes on from the event loop so
    // the window keeps answering. 5000 new lines take three passes: 2000, 2000 and 1000.
    if (FView->Sync(*text, kLinesPerSync) != TOutputView::TProgress::Complete)
        FSyncTimer->start(0);
}

void TBatchWindow::ShowDropped(const TOutputText* text, std::size_t item)
{
    QString note;
    // A run whose whole output the batch dropped gets this note, even if its own text had also
    // been trimmed. A budget of 268435456 bytes reads "256 MB".
    if (SelectedItem() && FRuns->OutputDropped(item))
        note = tr("The output of this run was dropped to keep the batch within %1 MB of memory.")
                   .arg(TBatchRuns::kBatchBudget / (qsizetype{1024} * 1024));
    else if (text && text->Dropped())
        note = tr("The first %L1 lines of this run were dropped to keep within %2 KB of memory; the last %L3 are "
                  "kept.")
                   .arg(text->FirstLine())
                   .arg(TBatchRuns::kRunBudget / 1024)
                   .arg(text->EndLine() - text->FirstLine());
    FDroppedNote->setText(note);
    FDroppedNote->setVisible(!note.isEmpty());
}

void TBatchWindow::closeEvent(QCloseEvent* event)
{
    // Nothing to ask when no run goes on or the batch never started.
    if (!Running() || !FRuns->Started()) {
        event->accept();
        return;
    }
    switch (FQuestion(this)) {
    case TOutputWindow::TCloseChoice::Stop:
        // The window stays until the runs have gone, then closes by itself.
        FCloseWhenEnded = true;
        Stop();
        event->ignore();
        break;
    case TOutputWindow::TCloseChoice::LeaveRunning:
        // As LeaveRunsRunning, but without close(): this event already closes the window.
        FRuns->LeaveRunning();
        FLeft = true;
        FClock->stop();
        event->accept();
        break;
    case TOutputWindow::TCloseChoice::KeepOpen:
        event->ignore();
        break;
    }
}

// Escape closes once the batch has ended; while it runs it is a key like any other.
void TBatchWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Escape without modifiers closes; Shift+Escape and the like pass on.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape && !Running()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TBatchWindow::changeEvent(QEvent* event)
{
    // The base class handles the event first.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FModel->SetFailedColour(OutputColours(palette()).FailedStatus);
        // The model keeps the colour itself, so the rows are repainted by hand.
        FList->viewport()->update();
    }
}
