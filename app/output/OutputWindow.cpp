#include "app/output/OutputWindow.h"

#include "app/MessageBoxes.h"
#include "app/output/OutputColours.h"
#include "app/output/OutputText.h"
#include "app/output/OutputView.h"
#include "app/output/RunTitle.h"
#include "inputs/Accessibility.h"
#include "platform/X11WindowProperties.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// New output is shown at most this often: a command writing without pause costs the window a
// few document updates a second, not one per read.
constexpr int kSyncIntervalMs = 100;
// Lines added to the view at one time: more are added at the next turn of the event loop, so a
// flood of short lines never holds the window still for long.
constexpr qint64 kLinesPerSync = 2000;
// How often the terminal's echo is looked at while the command runs: a program that turns it off
// for a password says so to no one.
constexpr int kEchoWatchMs = 150;
constexpr int kResizeWaitMs = 50;

// A line as a screen reader is given it in a description: one of a few hundred characters at most.
QString ElidedForReading(const QString& line)
{
    constexpr qsizetype kMostCharacters = 300;
    return line.size() <= kMostCharacters ? line : line.left(kMostCharacters) + QStringLiteral("\u2026");
}

} // namespace

TOutputWindow::TOutputWindow(const std::string& command, TChildProcess child, TCloseQuestion question, QWidget* parent)
    : TOutputWindow(std::make_unique<TWatchedRun>(command, child), std::move(question), parent)
{
}

TOutputWindow::TOutputWindow(std::unique_ptr<TWatchedRun> run, TCloseQuestion question, QWidget* parent)
    : QWidget(parent, Qt::Window), FRun(run.release()), FQuestion(question ? std::move(question) : AskInBox),
      FCommand(new QLineEdit(QString::fromLocal8Bit(FRun->Command()), this)), FDroppedNote(new QLabel(this)),
      FView(new TOutputView(this)), FInput(new QLineEdit(this)), FStatus(new QLabel(this)),
      FProgress(new QProgressBar(this)), FWrap(new QCheckBox(tr("&Wrap lines"), this)),
      FStop(new QPushButton(tr("&Stop"), this)), FClose(new QPushButton(tr("&Close"), this)),
      FSyncTimer(new QTimer(this)), FClock(new QTimer(this)), FEchoWatch(new QTimer(this)),
      FResizeWait(new QTimer(this))
{
    FRun->setParent(this);
    setWindowTitle(RunTitle(FRun->Command()));
    // A window of its own, not a part of one, for screen readers too.
    SetAccessibleRole(this, QAccessible::Window);
    resize(640, 420);
    FCommand->setAccessibleName(tr("The command line"));
    FView->setAccessibleName(tr("Output"));
    FView->setAccessibleDescription(tr("What the command writes. A bar in the margin marks the lines from "
                                       "standard error."));
    FCommand->setReadOnly(true);
    FCommand->setCursorPosition(0);
    FDroppedNote->setWordWrap(true);
    FDroppedNote->hide();
    FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FStatus->setTextFormat(Qt::RichText);
    FWrap->setChecked(FView->WrapAction()->isChecked());
    FInput->setAccessibleName(tr("Answer to the command"));
    FInput->setAccessibleDescription(tr("Enter sends the line to the command's input; Ctrl+D ends its input; "
                                        "Ctrl+C interrupts it."));
    FInput->setPlaceholderText(tr("Answer to the command, then Enter"));
    FInput->setEnabled(FRun->OnTerminal() && FRun->Running());
    FProgress->setAccessibleName(tr("Progress"));
    FProgress->setRange(0, 100);
    FProgress->setMaximumWidth(160);
    FProgress->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FStatus, 1);
    buttons->addWidget(FProgress);
    buttons->addWidget(FWrap);
    buttons->addWidget(FStop);
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCommand);
    layout->addWidget(FDroppedNote);
    layout->addWidget(FView, 1);
    layout->addWidget(FInput);
    layout->addLayout(buttons);
    if (FInput->isEnabled())
        FInput->setFocus();
    else
        FView->setFocus();
    FInput->installEventFilter(this);
    FView->installEventFilter(this);
    FView->viewport()->installEventFilter(this);

    connect(FRun, &TWatchedRun::Received, this, &TOutputWindow::Receive);
    connect(FRun, &TWatchedRun::Ended, this, &TOutputWindow::CommandEnded);
    connect(FWrap, &QCheckBox::toggled, FView->WrapAction(), &QAction::setChecked);
    connect(FView->WrapAction(), &QAction::toggled, FWrap, &QCheckBox::setChecked);
    connect(FStop, &QPushButton::clicked, this, &TOutputWindow::StopCommand);
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
    FSyncTimer->setSingleShot(true);
    connect(FSyncTimer, &QTimer::timeout, this, &TOutputWindow::ShowOutput);
    connect(FClock, &QTimer::timeout, this, &TOutputWindow::ShowStatus);
    connect(FInput, &QLineEdit::returnPressed, this, &TOutputWindow::SendLine);
    connect(FEchoWatch, &QTimer::timeout, this, &TOutputWindow::FollowEchoing);
    FResizeWait->setSingleShot(true);
    connect(FResizeWait, &QTimer::timeout, this, &TOutputWindow::FitTerminal);
    FSinceSync.start();
    if (!FRun->Running()) {
        FOpenedEnded = true;
        ShowEnd();
        return;
    }
    FClock->start(1000);
    if (FRun->OnTerminal())
        FEchoWatch->start(kEchoWatchMs);
    ShowStatus();
    // What the command wrote before the window was made.
    Receive();
}

TOutputWindow::~TOutputWindow() = default;

TOutputWindow::TCloseChoice TOutputWindow::AskInBox(QWidget* window)
{
    QMessageBox box(QMessageBox::Question, window->windowTitle(),
                    QObject::tr("The command is still running. Stop it, or leave it running on its own "
                                "(its output is then discarded)?"),
                    QMessageBox::NoButton, window);
    QPushButton* stop = box.addButton(QObject::tr("&Stop it"), QMessageBox::DestructiveRole);
    QPushButton* leave = box.addButton(QObject::tr("&Leave it running"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(stop);
    NameBoxIcon(box);
    box.exec();
    if (box.clickedButton() == stop)
        return TCloseChoice::Stop;
    if (box.clickedButton() == leave)
        return TCloseChoice::LeaveRunning;
    return TCloseChoice::KeepOpen;
}

const TOutputText& TOutputWindow::Text() const
{
    return FRun->Text();
}

void TOutputWindow::LeaveCommandRunning()
{
    FRun->Abandon();
}

QString TOutputWindow::DroppedText() const
{
    return FDroppedNote->isHidden() ? QString() : FDroppedNote->text();
}

QString TOutputWindow::OutputText() const
{
    return FView->toPlainText();
}

void TOutputWindow::Receive()
{
    // Output after a quiet spell shows at once (the first line of a search, a prompt); while it
    // keeps coming, the view is brought up to date kSyncIntervalMs apart.
    if (!FSyncTimer->isActive())
        FSyncTimer->start(std::max<qint64>(0, kSyncIntervalMs - FSinceSync.elapsed()));
}

void TOutputWindow::ShowOutput()
{
    FSinceSync.start();
    const TOutputView::TProgress progress = FView->Sync(Text(), kLinesPerSync);
    ShowDropped();
    ShowProgress(Running() ? Text().Progress() : std::nullopt);
    // While lines arrive faster than the view takes them, it shows the newest at the usual pace
    // and the reading gets the time; what is left is added turn by turn once the flood eases.
    if (progress == TOutputView::TProgress::Partial)
        FSyncTimer->start(0);
    else if (progress == TOutputView::TProgress::SkippedAhead)
        FSyncTimer->start(kSyncIntervalMs);
}

// What was dropped, in lines: the budget counts memory, so how many lines it holds depends on
// their length, and a figure in megabytes of output would promise what it does not keep.
void TOutputWindow::ShowDropped()
{
    const TOutputText& text = Text();
    if (!text.Dropped())
        return;
    FDroppedNote->setText(tr("The first %L1 lines were dropped to keep within %2 MB of memory; "
                             "the last %L3 are kept.")
                              .arg(text.FirstLine())
                              .arg(TOutputText::kDefaultBudget / (qsizetype{1024} * 1024))
                              .arg(text.EndLine() - text.FirstLine()));
    FDroppedNote->show();
}

void TOutputWindow::ShowStatus()
{
    const std::optional<TExitStatus>& status = Status();
    if (!status) {
        const QString running = RunDuration(FRun->RunTimeMs());
        SetStatus(FStopping ? tr("Stopping, running for %1").arg(running) : tr("Running for %1").arg(running));
        return;
    }
    const QString ended =
        QStringLiteral("%1 (%2)").arg(QString::fromStdString(status->Text()), RunDuration(FRun->RunTimeMs()));
    if (FStopping)
        // The user asked for the end: how it came is a detail, and no alarm.
        SetStatus(tr("Stopped"), ended);
    else
        SetStatus(ended, {}, status->Failed());
}

// A failed command is plain to see: red and bold, not only a number in a sentence. A detail
// follows the text in smaller words.
void TOutputWindow::SetStatus(const QString& text, const QString& detail, bool failed)
{
    FStatusText = detail.isEmpty() ? text : text + QStringLiteral(" \u2014 ") + detail;
    // A screen reader hears the failure the colour shows, in words.
    FStatus->setAccessibleName(failed ? tr("Failed: %1").arg(FStatusText) : FStatusText);
    QString shown = text.toHtmlEscaped();
    if (!detail.isEmpty())
        shown += QStringLiteral(" <small>\u2014 %1</small>").arg(detail.toHtmlEscaped());
    FStatus->setText(shown);
    QPalette colours = FStatus->palette();
    colours.setColor(QPalette::WindowText,
                     failed ? OutputColours(palette()).FailedStatus : palette().color(QPalette::WindowText));
    FStatus->setPalette(colours);
    QFont font = FStatus->font();
    font.setBold(failed);
    FStatus->setFont(font);
}

// The bar beside lines from standard error is not seen by a screen reader: once the command has
// ended, the view's description says how many there are and what the last one says, which is
// where a failing command tells why.
void TOutputWindow::DescribeErrorLines()
{
    const TOutputText& text = Text();
    qint64 errors = 0;
    const TOutputText::TLine* last = nullptr;
    for (qint64 index = text.FirstLine(); index < text.EndLine(); ++index) {
        const TOutputText::TLine& line = text.Line(index);
        if (line.Stream == TOutputText::Errors) {
            ++errors;
            last = &line;
        }
    }
    if (!last) {
        FView->setAccessibleDescription(tr("What the command wrote; none of it went to standard error."));
        return;
    }
    FView->setAccessibleDescription(tr("What the command wrote: %L1 of %L2 lines went to standard error, marked by a "
                                       "bar in the margin. The last of them: %3")
                                        .arg(errors)
                                        .arg(text.EndLine() - text.FirstLine())
                                        .arg(ElidedForReading(last->Text)));
}

void TOutputWindow::CommandEnded()
{
    ShowEnd();
    emit Ended(*FRun->Status());
    if (FCloseWhenEnded)
        close();
}

// Everything the window shows of the end: the whole output, the status, and no more input.
void TOutputWindow::ShowEnd()
{
    FClock->stop();
    FEchoWatch->stop();
    const bool answering = FInput->hasFocus();
    FInput->clear();
    FInput->setEnabled(false);
    if (answering)
        FView->setFocus();
    FSyncTimer->stop();
    ShowOutput();
    ShowProgress(std::nullopt);
    DescribeErrorLines();
    ShowStatus();
    FStop->setEnabled(false);
}

void TOutputWindow::StopCommand()
{
    if (!Running())
        return;
    FStop->setEnabled(false);
    FStopping = true;
    ShowStatus();
    FRun->Process()->Stop();
}

// The line goes to the terminal as typed there: its echo, line editing and Ctrl+D rules hold.
// Nothing of it stays in the window.
void TOutputWindow::SendLine()
{
    if (!Running())
        return;
    QByteArray bytes = FInput->text().toLocal8Bit();
    bytes.append('\n');
    FInput->clear();
    FRun->Process()->Type(bytes);
    bytes.fill('\0');
}

// Ctrl+D: what is on the line goes without a line feed, then the end-of-input character, so the
// command's read returns it; on an empty line that is the end of input.
void TOutputWindow::EndInput()
{
    if (!Running())
        return;
    QByteArray bytes = FInput->text().toLocal8Bit();
    FInput->clear();
    FRun->Process()->Type(bytes);
    bytes.fill('\0');
    FRun->Process()->EndInput();
}

// Ctrl+C interrupts the command unless there is a selection to copy; Ctrl+D on the input line
// ends the command's input. True when the key was the terminal's.
bool TOutputWindow::TerminalKey(QWidget* widget, const QKeyEvent& key, bool press)
{
    if (!Running() || key.modifiers() != Qt::ControlModifier)
        return false;
    const bool selection = widget == FInput ? FInput->hasSelectedText() : FView->textCursor().hasSelection();
    if (key.key() == Qt::Key_C && !selection) {
        if (press)
            FRun->Process()->Interrupt();
        return true;
    }
    if (key.key() == Qt::Key_D && widget == FInput) {
        if (press)
            EndInput();
        return true;
    }
    return false;
}

// While the terminal does not echo, a program is asking for a secret: the line masks what is
// typed. Whatever was on the line when the echo changed is dropped rather than shown or sent.
void TOutputWindow::FollowEchoing()
{
    if (!Running())
        return;
    const QLineEdit::EchoMode mode = FRun->Process()->Echoing() ? QLineEdit::Normal : QLineEdit::Password;
    if (FInput->echoMode() == mode)
        return;
    FInput->clear();
    FInput->setEchoMode(mode);
    FInput->setPlaceholderText(mode == QLineEdit::Password ? tr("Password (not shown), then Enter")
                                                           : tr("Answer to the command, then Enter"));
}

// The terminal is as many characters wide and high as the view shows.
void TOutputWindow::FitTerminal()
{
    const QFontMetricsF metrics(FView->font());
    const qreal margin = 2 * FView->document()->documentMargin();
    const int columns = static_cast<int>((FView->viewport()->width() - margin) / metrics.horizontalAdvance(u'M'));
    const int rows = static_cast<int>((FView->viewport()->height() - margin) / metrics.lineSpacing());
    FRun->SetTerminalSize(std::max(columns, 10), std::max(rows, 2));
    if (!FSyncTimer->isActive())
        FSyncTimer->start(kSyncIntervalMs);
}

void TOutputWindow::ShowProgress(std::optional<double> percent)
{
    FProgress->setVisible(percent.has_value());
    if (percent)
        FProgress->setValue(static_cast<int>(*percent));
    FLauncherEntry.Show(percent);
}

bool TOutputWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FView->viewport() && event->type() == QEvent::Resize) {
        FResizeWait->start(kResizeWaitMs);
    } else if ((watched == FInput || watched == FView)
               && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        if (TerminalKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event),
                        event->type() == QEvent::KeyPress)) {
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QWidget::eventFilter(watched, event);
}

const std::optional<TExitStatus>& TOutputWindow::Status() const
{
    return FRun->Status();
}

bool TOutputWindow::Running() const
{
    return FRun->Running();
}

void TOutputWindow::closeEvent(QCloseEvent* event)
{
    if (!Running()) {
        event->accept();
        return;
    }
    switch (FQuestion(this)) {
    case TCloseChoice::Stop:
        // The window stays until the command has gone, then closes by itself: cmdform must not
        // exit before the SIGKILL that follows an ignored SIGTERM.
        FCloseWhenEnded = true;
        StopCommand();
        event->ignore();
        break;
    case TCloseChoice::LeaveRunning:
        LeaveCommandRunning();
        event->accept();
        break;
    case TCloseChoice::KeepOpen:
        event->ignore();
        break;
    }
}

void TOutputWindow::StayAbove(QWidget* owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    winId();
    windowHandle()->setTransientParent(owner->windowHandle());
}

void TOutputWindow::StandAlone()
{
    if (!windowHandle() || !windowHandle()->transientParent())
        return;
    windowHandle()->setTransientParent(nullptr);
    overrideWindowFlags(Qt::Window);
    windowHandle()->setFlags(Qt::Window);
    ReleaseFromOwner(this);
}

void TOutputWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowStatus();
}

// Escape closes once the command has ended; while it runs it is a key like any other, so a
// stray Escape never asks whether to stop the command. A window that opened for a run that had
// ended already (a failed run of --show-errors) is a report, closed with Enter too, as an error
// box is; in a window that watched its run, an Enter meant for the input line as the command
// ended must not close it.
void TOutputWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->modifiers() == Qt::NoModifier && !Running()
        && (event->key() == Qt::Key_Escape || (enter && FOpenedEnded))) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
