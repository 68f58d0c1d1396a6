#include "app/MainForm.h"

#include "app/ExceptionText.h"
#include "app/Mnemonics.h"
#include "app/UntrustedNotice.h"
#include "app/output/BatchWindow.h"
#include "app/output/RunTitle.h"
#include "core/CommandLauncher.h"
#include "core/EachRuns.h"
#include "core/Environment.h"
#include "core/RawParameters.h"
#include "core/ShellQuote.h"
#include "inputs/ByteText.h"
#include "inputs/ElidedText.h"
#include "inputs/StringFactory.h"
#include "platform/StandardStreams.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kClientWidth = 331;
constexpr int kClientHeight = 592;
constexpr int kButtonPanelHeight = 41;
// How long the title says that a run started.
constexpr int kStartedSignMs = 3000;
// A stay-on-top tool window whose frame offers a close box and neither minimise nor maximise,
// asked for explicitly rather than left to what Qt and the window manager make of a tool window.
constexpr Qt::WindowFlags kFormFlags =
    Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The desktop's own face for its dialogs, 12 pixels high. Text it has no glyphs for, Japanese
// above all, is drawn from fontconfig's fallback faces (the package recommends a Japanese Gothic
// one). A Japanese face first in the list would draw the Latin text too, foreign on a Latin
// desktop; only "MS PGothic", the face the dialog was designed with, goes first where it is
// installed. Its own name is looked for, not what fontconfig would put in its place.
QFont DialogFont()
{
    QFont font = QGuiApplication::font();
    const QStringList installed = QFontDatabase::families();
    for (const QString& designed : {QStringLiteral("MS PGothic"), QStringLiteral("ＭＳ Ｐゴシック")}) {
        if (installed.contains(designed)) {
            font.setFamilies({designed, font.family()});
            break;
        }
    }
    font.setPixelSize(12);
    return font;
}

QPushButton* CreateButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // As designed, unless a translated caption needs more room than that.
    button->setFixedSize(std::max(75, button->sizeHint().width()), 25);
    return button;
}

bool TakesTab(const QWidget* widget)
{
    return widget->focusPolicy() & Qt::TabFocus;
}

// The parts of a compound control (the text field of a combo box) are reached through it.
bool InsideTabStop(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (TakesTab(parent))
            return true;
    }
    return false;
}

// The top-left corner that centres a window of the given outer size over rect, whose right and
// bottom edges lie just outside it. The halves truncate toward zero, so (-1000 + -600 - 339) / 2
// is -969, not -970; the sums are taken in 64 bits, where no rectangle can overflow them.
QPoint CentredOver(const QRect& rect, const QSize& size)
{
    const std::int64_t left = rect.x(), top = rect.y();
    const std::int64_t right = left + rect.width(), bottom = top + rect.height();
    return QPoint(static_cast<std::int32_t>((left + right - size.width()) / 2),
                  static_cast<std::int32_t>((top + bottom - size.height()) / 2));
}

// Keeps OK disabled while a launch runs and enables it again however the launch ends. Disabling
// the focused button moves the focus on; it comes back, or Enter would hit Cancel next time.
class TLaunchGuard {
public:
    TLaunchGuard(QWidget* form, QPushButton* button) : FForm(form), FButton(button), FFocus(form->focusWidget())
    {
        FButton->setEnabled(false);
    }
    ~TLaunchGuard()
    {
        FButton->setEnabled(true);
        if (FFocus && FForm->focusWidget() != FFocus)
            FFocus->setFocus();
    }
    TLaunchGuard(const TLaunchGuard&) = delete;
    TLaunchGuard& operator=(const TLaunchGuard&) = delete;

private:
    QWidget* FForm;
    QPushButton* FButton;
    QPointer<QWidget> FFocus;
};

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// An Alt+letter that reaches a widget as a key press is no mnemonic (those are taken as
// shortcuts before): a text field would type its letter, over the selected initial text.
bool TypedWithAlt(const QKeyEvent* key)
{
    return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() && key->text().front().isPrint();
}

// The rows' scroll area asks for exactly the rows' height, so that the dialog fits them whole
// while the screen has room; lower than that it shows a scroll bar. It asks for no width: what
// the rows hold never makes the dialog wider.
class TRowScrollArea : public QScrollArea {
public:
    explicit TRowScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab goes from row to row, never to the area itself.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return QSize(0, RowsHeight()); }
    QSize minimumSizeHint() const override
    {
        return QSize(0, std::min(RowsHeight(), verticalScrollBar()->minimumSizeHint().height()));
    }

private:
    int RowsHeight() const { return widget() && widget()->layout() ? widget()->layout()->sizeHint().height() : 0; }
};

} // namespace

TMainForm::TMainForm(TFormServices services, TOKAction okAction, QWidget* parent)
    : QDialog(parent, kFormFlags), FServices(std::move(services)), FOKAction(okAction),
      FRowScroll(new TRowScrollArea(this)), FRowArea(new QWidget), FStartedSign(new QTimer(this))
{
    setWindowTitle(QStringLiteral("MainForm"));
    setFont(DialogFont());
    resize(kClientWidth, kClientHeight);

    auto* rows = new QVBoxLayout(FRowArea);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // As high as its rows, at the top of the scroll area: the rows never spread apart.
    FRowArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    FRowScroll->setWidget(FRowArea);

    ButtonPanel = new QWidget(this);
    ButtonPanel->setFixedHeight(kButtonPanelHeight);
    OKButton = CreateButton(OKCaption(), ButtonPanel);
    OKButton->setDefault(true);
    CancelButton = CreateButton(CancelCaption(), ButtonPanel);
    // OK keeps 24 pixels from the left edge, Cancel 19 from the right, whatever the width; in a
    // language written from right to left the other way round, since a layout mirrors its items
    // but not its margins.
    auto* buttons = new QHBoxLayout(ButtonPanel);
    if (isRightToLeft())
        buttons->setContentsMargins(19, 8, 24, 8);
    else
        buttons->setContentsMargins(24, 8, 19, 8);
    buttons->addWidget(OKButton);
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(FRowScroll, 1);
    form->addWidget(ButtonPanel);

    connect(OKButton, &QPushButton::clicked, this, &TMainForm::ClickOK);
    connect(this, &QDialog::finished, this, &TMainForm::CheckAllWindowsClosed, Qt::QueuedConnection);
    connect(CancelButton, &QPushButton::clicked, this, &TMainForm::CancelButtonClick);
    FStartedSign->setSingleShot(true);
    FStartedSign->setInterval(kStartedSignMs);
    connect(FStartedSign, &QTimer::timeout, this, [this] { setWindowTitle(FPlainTitle); });
    // Key preview, and the buttons' mnemonics handled at once (see ButtonShortcut).
    qApp->installEventFilter(this);
    FFocusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ScrollToFocus(now); });
}

TMainForm::~TMainForm()
{
    // The base destructor deletes the rows, which moves the focus while this part is gone already.
    disconnect(FFocusWatch);
}

TTemplateSources TMainForm::TemplateSources() const
{
    const TEnvironment* environment = FServices.Environment.get();
    return {*FServices.FileReader, *FServices.Locale,
            [environment](const std::string& name) { return environment->Lookup(name); }};
}

void TMainForm::SetFactory(std::unique_ptr<TStringFactory> factory)
{
    FFactory = std::move(factory);
}

void TMainForm::ChainTabOrder()
{
    // Controls are created hidden on the form and moved into their rows later, which leaves the
    // focus chain in creation order with the buttons first: chain it anew, row by row. Only the
    // form's own window is chained: a combo box's popup list is a window of its own.
    QList<QWidget*> order;
    for (QWidget* control : FRowArea->findChildren<QWidget*>()) {
        if (TakesTab(control) && control->window() == this && !InsideTabStop(control))
            order << control;
    }
    order << OKButton << CancelButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Without a marked input the first control in that order has the focus when the dialog opens.
    if (!focusWidget())
        order.first()->setFocus();
}

void TMainForm::GiveButtonLettersToRows()
{
    QList<QKeySequence> taken;
    for (const QString& text : MnemonicTexts(FRowArea))
        taken << QKeySequence::mnemonic(text);
    for (QPushButton* button : {OKButton, CancelButton}) {
        if (taken.contains(QKeySequence::mnemonic(button->text())))
            button->setText(WithoutMnemonics(button->text()));
    }
}

void TMainForm::RecallValues()
{
    if (FServices.Rememberer && FFactory)
        FServices.Rememberer->Recall(FFactory->NewInputs());
}

void TMainForm::GuardUntrustedTemplate()
{
    FAskBeforeRunning = true;
    if (FUntrustedNotice)
        return;
    const QString line = FFactory ? ShownText(FFactory->TemplateLine(), *FServices.Locale) : QString();
    FUntrustedNotice = new TUntrustedNotice(line, width(), this);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, FUntrustedNotice);
    // The band comes on top of the rows' height, which the template's loading fitted; its
    // heading wraps, so its height depends on the width.
    const int band = FUntrustedNotice->hasHeightForWidth() ? FUntrustedNotice->heightForWidth(width())
                                                           : FUntrustedNotice->sizeHint().height();
    resize(width(), height() + band);
}

void TMainForm::OKButtonClick()
{
    // The keys as of the click or key press being handled, read before anything can change them.
    const Qt::KeyboardModifiers keys = FServices.KeyState->Modifiers();
    const std::string command = FFactory ? FFactory->MakeString() : std::string();
    if (keys & Qt::AltModifier)
        FServices.MessageBoxes->ShowCommandLine(command, this);
    else if (HoldsRawParameter(command) || !AllowedToRun(command))
        return;
    else if (FOKAction == TOKAction::Print || FOKAction == TOKAction::PrintForShell)
        PrintCommands(FEach ? EachCommands() : std::vector<std::string>{command});
    else if (FEach)
        OpenBatchWindow(EachCommands(), keys & Qt::ShiftModifier);
    else
        LaunchCommand(command, keys & Qt::ShiftModifier);
}

void TMainForm::RunForEach(std::vector<std::string> parameters, int jobs, bool keepWindow)
{
    FEach = std::make_unique<TEachRuns>(std::move(parameters), *FServices.Environment);
    FJobs = jobs;
    FKeepBatchWindow = keepWindow;
}

// Every run's line from the template as written and the inputs as they stand: the widgets are
// read once, each run is expanded and scanned by the core alone.
std::vector<std::string> TMainForm::EachCommands() const
{
    if (!FFactory)
        return std::vector<std::string>(FEach->Count());
    return FEach->Commands(FFactory->TemplateLine(), FFactory->ScanRule(), FFactory->RunValues());
}

// A template opened without the file it refers to would run with "%1%" as written; the user is
// told, and can type the file's name in or close the dialog. Only references that name a
// parameter that was not given count: any other "%…%" text may be meant.
bool TMainForm::HoldsRawParameter(const std::string& command)
{
    if (!FFactory)
        return false;
    const TEnvironment& environment = *FServices.Environment;
    const std::optional<std::string> raw =
        RawParameterReference(FFactory->TemplateLine(), command, [&environment](const std::string& name) {
            return environment.Variable(name).has_value();
        });
    if (raw)
        ShowError(FEach ? EachRawParameterWarning(*raw) : RawParameterWarning(*raw));
    return raw.has_value();
}

void TMainForm::CancelButtonClick()
{
    close();
}

void TMainForm::RequestFrameExtents()
{
    FServices.DesktopWindows->RequestFrameExtents(this);
}

void TMainForm::FormShow()
{
    const QMargins frame = FServices.DesktopWindows->FrameExtents(this);
    const QRect over = FServices.DesktopWindows->ForegroundRect();
    PlaceOver(over, frame);
    FPlacement = TPlacement{over, frame};
}

void TMainForm::PlaceOver(const QRect& over, const QMargins& frame)
{
    FitScreenHeight(over, frame);
    const QPoint outer = CentredOver(over, size().grownBy(frame));
    setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
}

bool TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    if (!IsEnter(key))
        return false;
    if (shift & (Qt::ShiftModifier | Qt::AltModifier)) {
        // The action itself, not OKButton->click(), which does nothing while OK is disabled.
        ClickOK();
        return true;
    }
    // A focused button would take Ctrl+Enter as a click of its own.
    return shift & Qt::ControlModifier;
}

void TMainForm::showEvent(QShowEvent* event)
{
    // Shown by the program, not restored by the window system: placed before it is mapped.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

bool TMainForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (FPlacement && !(windowHandle() && windowHandle()->isExposed())) {
        const std::optional<QMargins> frame = FServices.DesktopWindows->FrameExtentsSet(this, eventType, message);
        if (frame && *frame != FPlacement->Frame) {
            PlaceOver(FPlacement->Over, *frame);
            FPlacement.reset();
        }
    } else {
        FPlacement.reset();
    }
    return QDialog::nativeEvent(eventType, message, result);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut && KeysAreOurs(watched))
        return ButtonShortcut(watched, static_cast<QShortcutEvent*>(event));
    // A key's first delivery is to the focus widget; the Enter keys acted on are used up there,
    // so they never come back while the event travels to the parents.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypedWithAlt(key) && (KeysAreOurs(watched) || InOpenList(watched)))
            return true;
        if (KeysAreOurs(watched))
            return SpaceOnChoice(watched, key) || FormKeyDown(key->key(), key->modifiers());
    }
    return QDialog::eventFilter(watched, event);
}

void TMainForm::ClickOK()
{
    try {
        OKButtonClick();
    } catch (const std::exception& e) {
        ShowError(DescribeException(e));
    }
}

void TMainForm::LaunchCommand(const std::string& command, bool keepOpen)
{
    std::optional<std::string> failure;
    {
        TLaunchGuard guard(this, OKButton);
        if (FOKAction == TOKAction::ShowOutput || FOKAction == TOKAction::ShowErrors) {
            const bool window = FOKAction == TOKAction::ShowOutput;
            TWatchedStart start = RunCommandWatched(command, *FServices.Launcher, *FServices.Environment,
                                                    window ? TWatchedStreams::Terminal : TWatchedStreams::Pipes);
            failure = start.Failure;
            // The window is shown before the dialog closes, so there is never a moment without one.
            if (start.Child && window)
                OpenOutputWindow(command, *start.Child, keepOpen);
            else if (start.Child)
                StartWindowlessRun(command, *start.Child, keepOpen);
        } else {
            failure = RunCommand(command, *FServices.Launcher, *FServices.Environment);
        }
        if (!failure)
            RememberValues();
        if (!failure && !keepOpen)
            close();
        else if (!failure && FOKAction != TOKAction::ShowOutput)
            ShowRunStarted();
    }
    // A failed start keeps the dialog and its values, so the user can correct them and try again.
    if (failure)
        ShowError(*failure + "\n" + CheckSuggestion());
}

// How to see what the template builds without running it.
std::string TMainForm::CheckSuggestion() const
{
    const std::optional<std::string> path = FServices.Environment->Variable("CMDFORM_TEMPLATE");
    return tr("%1 shows the command line and what the template may lack.")
        .arg(QString::fromLocal8Bit("cmdform --check " + (path ? ShellQuote(*path) : std::string("TEMPLATE"))))
        .toStdString();
}

// The first OK of a template that is not trusted asks; once the user has let it run, it runs
// like any other.
bool TMainForm::AllowedToRun(const std::string& command)
{
    if (FAskBeforeRunning && !FServices.MessageBoxes->AskToRun(command, this))
        return false;
    FAskBeforeRunning = false;
    return true;
}

// Only the values of a command that was started, or printed for a script to run, are remembered:
// a failed start or the Alt+OK box leaves what was remembered before.
void TMainForm::RememberValues()
{
    if (FServices.Rememberer)
        FServices.Rememberer->Remember();
}

QList<TOutputWindow*> TMainForm::OutputWindows() const
{
    QList<TOutputWindow*> open;
    for (const QPointer<TOutputWindow>& window : FOutputWindows) {
        if (window)
            open << window;
    }
    return open;
}

QList<TWatchedRun*> TMainForm::WindowlessRuns() const
{
    QList<TWatchedRun*> running;
    for (const QPointer<TWatchedRun>& run : FWindowlessRuns) {
        if (run)
            running << run;
    }
    return running;
}

void TMainForm::SetEndNotice(std::unique_ptr<TEndNotice> notice)
{
    FEndNotice = std::move(notice);
}

QList<TBatchWindow*> TMainForm::BatchWindows() const
{
    QList<TBatchWindow*> open;
    for (const QPointer<TBatchWindow>& window : FBatchWindows) {
        if (window && (window->isVisible() || window->Running()))
            open << window;
    }
    return open;
}

void TMainForm::LeaveCommandsRunning()
{
    for (TWatchedRun* run : WindowlessRuns())
        run->Abandon();
    for (TOutputWindow* window : OutputWindows())
        window->LeaveCommandRunning();
    for (TBatchWindow* window : BatchWindows())
        window->LeaveRunsRunning();
}

// The first parameter's file name, which names a run beside its program.
QString TMainForm::FirstFileName() const
{
    const std::optional<std::string> fileName = FServices.Environment->Variable("1:name");
    return fileName ? QString::fromLocal8Bit(*fileName) : QString();
}

// The newest run's status is the program's; a notice tells its end when the user is elsewhere.
void TMainForm::OpenOutputWindow(const std::string& command, TChildProcess child, bool keepOpen)
{
    const int number = NextRunNumber(keepOpen);
    TOutputWindow* window = ShowRunWindow(std::make_unique<TWatchedRun>(command, child), keepOpen, number);
    FLastExitCode = 0;
    const QString name = RunName(command, FirstFileName(), number);
    connect(window, &TOutputWindow::Ended, this, [this, window, name](const TExitStatus& status) {
        // Only the newest run's end counts; an older one may end after it.
        if (!FOutputWindows.isEmpty() && FOutputWindows.last() == window)
            FLastExitCode = status.ExitCode();
        if (FEndNotice && FEndNotice->Due(window->Run().RunTimeMs()))
            FEndNotice->Send(name, status, window->Run().RunTimeMs(), window);
    });
}

// While the dialog is open a Shift+OK window stays above it (the dialog stays on top of every
// other window). A number other than 0 is the run's in the title.
TOutputWindow* TMainForm::ShowRunWindow(std::unique_ptr<TWatchedRun> run, bool keepOpen, int number)
{
    const std::string command = run->Command();
    // The window may outlive the dialog, and then asks as windows do by default.
    const QPointer<const TMainForm> form(this);
    auto* window = new TOutputWindow(std::move(run), [form](QWidget* closing) {
        return form ? form->AskOnClose(closing) : TOutputWindow::AskInBox(closing);
    });
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(RunTitle(command, FirstFileName(), number));
    if (keepOpen && isVisible())
        window->StayAbove(this);
    PlaceRunWindow(window, keepOpen);
    FOutputWindows << window;
    window->show();
    return window;
}

// Plain OK: the window takes the dialog's place. Shift+OK: each run's window lies a little
// lower and further right than the one before, so none hides another.
void TMainForm::PlaceRunWindow(QWidget* window, bool keepOpen)
{
    const int open = OpenRunWindows();
    const int step = 24 * (keepOpen ? open + 1 : open);
    window->move(frameGeometry().topLeft() + QPoint(step, step));
    connect(window, &QObject::destroyed, this, &TMainForm::CheckAllWindowsClosed, Qt::QueuedConnection);
}

int TMainForm::OpenRunWindows() const
{
    return static_cast<int>(OutputWindows().size() + BatchWindows().size());
}

// The number a run (or a batch) shows in its title and its notice: none for the one run of a
// dialog that closed on OK, which needs no telling apart.
int TMainForm::NextRunNumber(bool keepOpen)
{
    ++FRuns;
    return keepOpen || FRuns > 1 ? FRuns : 0;
}

// --each: the batch window runs the lines, each with its own parameter's environment. Plain OK:
// it takes the dialog's place and the dialog closes; Shift+OK: a window for each press.
void TMainForm::OpenBatchWindow(std::vector<std::string> commands, bool keepOpen)
{
    const int number = NextRunNumber(keepOpen);
    const std::string first = commands.front();
    const QString count = tr("%n files", nullptr, static_cast<int>(commands.size()));
    TBatchWindow* batch = CreateBatchWindow(std::move(commands), RunTitle(first, count, number));
    PlaceRunWindow(batch, keepOpen);
    FBatchWindows << batch;
    FLastExitCode = 0;
    const QString name = RunName(first, count, number);
    connect(batch, &TBatchWindow::Ended, this,
            [this, batch, name](int exitCode, qint64 runTimeMs) { BatchEnded(batch, exitCode, runTimeMs, name); });
    batch->show();
    RememberValues();
    if (!keepOpen)
        close();
    batch->Start();
}

// One item per parameter, named as given. The window starts the runs from its event loop, possibly
// after the dialog has gone, and asks as output windows do when closed while they go on.
TBatchWindow* TMainForm::CreateBatchWindow(std::vector<std::string> commands, const QString& title)
{
    std::vector<TBatchItem> items;
    items.reserve(commands.size());
    for (size_t i = 0; i < commands.size(); ++i)
        items.push_back({FEach->Parameters()[i], std::move(commands[i])});
    const QPointer<TMainForm> form(this);
    auto window = std::make_shared<QPointer<TBatchWindow>>();
    auto start = [form, window](size_t index) -> TWatchedStart {
        if (!form || !*window)
            return {std::string("cmdform is ending"), std::nullopt};
        return form->StartEachRun(index, (*window)->Items().at(index).Command);
    };
    auto* batch = new TBatchWindow(title, std::move(items), std::move(start), FJobs, !FKeepBatchWindow);
    *window = batch;
    batch->setAttribute(Qt::WA_DeleteOnClose);
    batch->SetCloseQuestion(
        [form](QWidget* closing) { return form ? form->AskOnClose(closing) : TOutputWindow::AskInBox(closing); });
    return batch;
}

TWatchedStart TMainForm::StartEachRun(size_t index, const std::string& command)
{
    return RunCommandWatched(command, *FServices.Launcher, FEach->Environment(index), TWatchedStreams::Pipes);
}

// The newest batch's status is the program's; a notice tells its end when the user is elsewhere.
void TMainForm::BatchEnded(TBatchWindow* window, int exitCode, qint64 runTimeMs, const QString& name)
{
    if (!FBatchWindows.isEmpty() && FBatchWindows.last() == window)
        FLastExitCode = exitCode;
    if (FEndNotice && FEndNotice->Due(runTimeMs))
        FEndNotice->SendSummary(
            BatchNoticeSummary(name, window->Items().size(), window->Runs().Failed(), exitCode, runTimeMs), window);
    QMetaObject::invokeMethod(this, &TMainForm::CheckAllWindowsClosed, Qt::QueuedConnection);
}

// --show-errors: the command runs without a window while cmdform keeps what it writes; each run
// is numbered, as the dialog's title counts Shift+OK's runs.
void TMainForm::StartWindowlessRun(const std::string& command, TChildProcess child, bool keepOpen)
{
    auto* run = new TWatchedRun(command, child, this);
    const int number = NextRunNumber(keepOpen);
    connect(run, &TWatchedRun::Ended, this,
            [this, run, keepOpen, number] { WindowlessRunEnded(run, keepOpen, number); });
    FWindowlessRuns << run;
}

// A run that succeeded is done; one that failed shows in a window of its own what it wrote and
// how it ended, and its status becomes the program's. A notice says so when the user is away.
void TMainForm::WindowlessRunEnded(TWatchedRun* run, bool keepOpen, int number)
{
    FWindowlessRuns.removeAll(run);
    const TExitStatus status = *run->Status();
    const qint64 runTime = run->RunTimeMs();
    const QString name = RunName(run->Command(), FirstFileName(), number);
    // Asked before a window opens, which takes the focus.
    const bool tell = FEndNotice && FEndNotice->Due(runTime);
    TOutputWindow* window = nullptr;
    if (status.Failed()) {
        FLastExitCode = status.ExitCode();
        disconnect(run, nullptr, this, nullptr);
        run->setParent(nullptr);
        window = ShowRunWindow(std::unique_ptr<TWatchedRun>(run), keepOpen, number);
    } else {
        run->deleteLater();
    }
    if (tell)
        FEndNotice->Send(name, status, runTime, window);
    QMetaObject::invokeMethod(this, &TMainForm::CheckAllWindowsClosed, Qt::QueuedConnection);
}

// A command started by Shift+OK shows nothing of its own, and the dialog stays as it was: its
// title says for a few seconds that the run started, numbered, so that each press shows.
void TMainForm::ShowRunStarted()
{
    if (!FStartedSign->isActive())
        FPlainTitle = windowTitle();
    ++FRunsStarted;
    setWindowTitle(FPlainTitle + tr(" — run %1 started").arg(FRunsStarted));
    FStartedSign->start();
}

// However the dialog closes, the windows that were kept above it stay open without it. They are
// let go before the dialog goes: xfwm4, left to find a transient's owner gone, keeps the focus
// from it for good.
void TMainForm::done(int result)
{
    for (TOutputWindow* window : OutputWindows())
        window->StandAlone();
    QDialog::done(result);
}

TOutputWindow::TCloseChoice TMainForm::AskOnClose(QWidget* window) const
{
    if (FSessionEnding)
        return TOutputWindow::TCloseChoice::LeaveRunning;
    return FCloseQuestion ? FCloseQuestion(window) : TOutputWindow::AskInBox(window);
}

// Windows closed together each ask: the end is told once.
void TMainForm::CheckAllWindowsClosed()
{
    if (!isVisible() && OutputWindows().isEmpty() && WindowlessRuns().isEmpty() && BatchWindows().isEmpty()
        && !FAllClosed) {
        FAllClosed = true;
        emit AllWindowsClosed();
    }
}

// A script reads the lines from a pipe or a file: lines it cannot get are a failure (status 1),
// and the values are not remembered. With --each there is one line per run, written at once.
void TMainForm::PrintCommands(const std::vector<std::string>& commands)
{
    std::string lines;
    for (const std::string& command : commands)
        lines += (FOKAction == TOKAction::PrintForShell ? ShellCommandLine(command) : command) + "\n";
    if (const std::optional<std::string> failure = WriteToStandardOutput(lines)) {
        std::fprintf(stderr, "cmdform: %s\n",
                     qPrintable(tr("cannot write the command line: %1").arg(QString::fromLocal8Bit(*failure))));
        reject();
        return;
    }
    RememberValues();
    accept();
}

// The dialog opens centred over `over`, so on the screen that holds its centre. Rows that do not
// fit there scroll; the button row stays at the bottom, on the screen.
void TMainForm::FitScreenHeight(const QRect& over, const QMargins& frame)
{
    QScreen* target = QGuiApplication::screenAt(over.center());
    if (!target)
        target = screen();
    const int limit = target->availableGeometry().height() - frame.top() - frame.bottom();
    if (height() > limit)
        resize(width(), std::max(limit, minimumHeight()));
}

// Tab moves through the rows: the row that takes the focus is scrolled into view whole.
void TMainForm::ScrollToFocus(QWidget* focused)
{
    QWidget* row = focused;
    while (row && row->parentWidget() != FRowArea)
        row = row->parentWidget();
    if (row)
        FRowScroll->ensureWidgetVisible(row, 0, 0);
}

void TMainForm::ShowError(const std::string& message)
{
    FServices.MessageBoxes->ShowError(message, this);
}

// QAbstractButton answers its mnemonic with animateClick(), which clicks 100 ms later. By then
// Alt may be up already, so Alt+O would run the command instead of showing it; and a key typed
// within that time comes first, so Alt+K then Enter would run with the check box not yet
// toggled. Clicking here does it as of the Alt+letter key press.
bool TMainForm::ButtonShortcut(QObject* receiver, QShortcutEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || event->isAmbiguous())
        return false; // another control has the same mnemonic: the button only takes the focus
    if (button == OKButton)
        ClickOK();
    else
        ClickAtOnce(button);
    return true;
}

// A check box or radio button clicks itself when Space is released, and only if it still has
// the focus then. Typed fast, the next key (Tab, Alt+letter) is often pressed before Space is
// up: it moves the focus and the toggle was lost. Space acts on its press here instead; the
// release then finds the button not pressed and does nothing.
bool TMainForm::SpaceOnChoice(QObject* receiver, const QKeyEvent* key)
{
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || !button->isCheckable() || qobject_cast<QPushButton*>(button) || key->key() != Qt::Key_Space
        || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
        return false;
    ClickAtOnce(button);
    return true;
}

// A click with the focus moved to the button, as a mouse click gives it.
void TMainForm::ClickAtOnce(QAbstractButton* button)
{
    if (!button->isEnabled())
        return;
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

// An open list of a row (completion, values used last, a combo box's entries) hands the keys it
// does not use to its field, past the field's filters. A menu is left alone: its letters pick
// its entries, with Alt or without.
bool TMainForm::InOpenList(QObject* receiver) const
{
    const auto* widget = qobject_cast<QWidget*>(receiver);
    const QWidget* popup = QApplication::activePopupWidget();
    return widget && popup && widget->window() == popup && !qobject_cast<const QMenu*>(popup)
           && (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == this);
}

// Keys pressed in this dialog, unless a popup (an open list) or another modal window has them.
bool TMainForm::KeysAreOurs(QObject* receiver) const
{
    const auto* widget = qobject_cast<QWidget*>(receiver);
    const QWidget* modal = QApplication::activeModalWidget();
    return widget && widget->window() == this && !QApplication::activePopupWidget() && (!modal || modal == this);
}
