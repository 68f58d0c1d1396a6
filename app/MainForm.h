#pragma once
// TMainForm: the dialog, with the input rows above a button row holding OK and Cancel, and what
// its buttons and keys do.

#include "app/FormServices.h"
#include "app/output/EndNotice.h"
#include "app/output/OutputWindow.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QScrollArea;
class QShortcutEvent;
class TBatchWindow;
class TEachRuns;
class TStringFactory;
class TUntrustedNotice;
struct TTemplateSources;

class TMainForm : public QDialog {
    Q_OBJECT

public:
    /// What OK does with the command line when Alt is not held. ShowOutput launches it with its
    /// output shown in a window of its own; ShowErrors launches it without a window, keeps its
    /// output and shows it in a window only when the command fails.
    /// PrintForShell prints the argument vector quoted for a POSIX shell.
    enum class TOKAction { Launch, Print, PrintForShell, ShowOutput, ShowErrors };

    explicit TMainForm(TFormServices services, TOKAction okAction = TOKAction::Launch, QWidget* parent = nullptr);
    ~TMainForm() override;

    /// The factory that loads the template into the rows and builds the command line; the form
    /// owns it. Until one is set OK builds an empty command line.
    void SetFactory(std::unique_ptr<TStringFactory> factory);
    TStringFactory* Factory() const { return FFactory.get(); }
    /// What the template's %NAME% references see and what a started program inherits.
    const TEnvironment& Environment() const { return *FServices.Environment; }
    /// What the path rows' buttons open.
    TFileChooser* FileChooser() const { return FServices.FileChooser.get(); }
    /// What a factory of this form reads the template through: the form's file reader, locale
    /// and environment.
    TTemplateSources TemplateSources() const;

    /// The vertical box that the input rows are appended to. It scrolls when the dialog is
    /// lower than the rows; it never scrolls sideways, so the rows always take the dialog's width.
    QWidget* RowArea() const { return FRowArea; }
    /// Tab visits the rows' controls in definition order, then OK and Cancel; the first of them
    /// has the focus unless an input was marked for it. Called once the rows exist.
    void ChainTabOrder();
    /// OK's and Cancel's captions as designed, "&" marking their Alt+letters.
    static QString OKCaption() { return tr("&OK"); }
    static QString CancelCaption() { return tr("&Cancel"); }
    /// OK and Cancel give their Alt+letters up to the rows that mark the same ones, and show them
    /// no more: Alt+C meant for "&Count" must not cancel the dialog and lose what was typed.
    /// Escape still cancels and Alt+Enter still shows the command line. Called once the rows exist.
    void GiveButtonLettersToRows();
    /// Asks the window system now for the frame the dialog will get, so that the answer arrives
    /// while the rows are built instead of between the show and the map.
    void RequestFrameExtents();
    /// Shows the values remembered from an earlier OK, when the form has a rememberer. Called once
    /// the template is loaded, before anything is typed.
    void RecallValues();
    /// For a template that is not trusted: shows its line above the rows, and makes the first OK
    /// that runs or prints the command ask first (TMessageBoxes::AskToRun). Called once the
    /// template is loaded.
    void GuardUntrustedTemplate();
    /// --each: OK runs the command once for each of parameters, that parameter alone as %1%
    /// (TEachRuns), jobs at a time, in a batch window that closes itself once every run has
    /// succeeded unless keepWindow; with Print, it prints each run's line. The form's environment
    /// is the first run's. Called once the template is loaded.
    void RunForEach(std::vector<std::string> parameters, int jobs, bool keepWindow);
    /// The band that shows the line of a template that is not trusted; none for a trusted one.
    TUntrustedNotice* UntrustedNotice() const { return FUntrustedNotice; }

    /// Builds the command line. With Alt held it is only shown; otherwise, once a template that is
    /// not trusted has been allowed to run, it is launched with OK disabled, and the dialog closes
    /// unless Shift is held or the start failed (which is shown).
    /// A run started with Shift held and no output window is named in the title for a while.
    void OKButtonClick();
    void CancelButtonClick();
    /// Lowers the dialog, frame included, to the available height of the screen it opens on, then
    /// centres it over the window in front; not otherwise kept on the screen.
    void FormShow();
    /// Sees every key before the focused control. Enter with Shift or Alt runs OK; Enter with only
    /// Ctrl does nothing. Returns true when the key is used up.
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);

    /// As a shell gives it: with ShowOutput the status of the newest run once it has ended; with
    /// ShowErrors the status of the run that failed last; with --each the newest batch's status
    /// (TBatchWindow::ExitCode) once it has ended; 0 before then.
    int LastExitCode() const { return FLastExitCode; }
    /// The output windows still open.
    QList<TOutputWindow*> OutputWindows() const;
    /// The runs of ShowErrors that have not ended yet, shown in no window.
    QList<TWatchedRun*> WindowlessRuns() const;
    /// The batch windows of --each still open, or whose runs still go on.
    QList<TBatchWindow*> BatchWindows() const;
    /// Leaves every command that still runs to run on its own, as cmdform is about to end: what
    /// they write goes to the drain (TWatchedProcess::Abandon), and none dies of a closed pipe.
    void LeaveCommandsRunning();
    /// What tells the desktop that a long run has ended; none unless set. The form owns it.
    void SetEndNotice(std::unique_ptr<TEndNotice> notice);
    TEndNotice* EndNotice() const { return FEndNotice.get(); }
    /// Asks output windows whether to stop a command that runs when they close; by default a box.
    void SetCloseQuestion(TOutputWindow::TCloseQuestion question) { FCloseQuestion = std::move(question); }
    /// The desktop session is ending (the session manager asked to save its data): from now on an
    /// output window that closes leaves its command running without asking, so that the session's
    /// end, which closes every window, is not held up by a question and ends no command. Should
    /// the user cancel the logout, nothing else has changed.
    void SessionEnding() { FSessionEnding = true; }

    QWidget* ButtonPanel;
    QPushButton* OKButton;
    QPushButton* CancelButton;

signals:
    /// The dialog and every output and batch window are closed: the program's work is done.
    void AllWindowsClosed();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Until the dialog is first on the screen, places it again when the window manager sets a
    /// frame other than the one it was placed with.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    /// OK's click action: an exception it raises is shown, and the dialog carries on.
    void ClickOK();
    void LaunchCommand(const std::string& command, bool keepOpen);
    void PrintCommands(const std::vector<std::string>& commands);
    std::vector<std::string> EachCommands() const;
    void OpenBatchWindow(std::vector<std::string> commands, bool keepOpen);
    TBatchWindow* CreateBatchWindow(std::vector<std::string> commands, const QString& title);
    TWatchedStart StartEachRun(size_t index, const std::string& command);
    void BatchEnded(TBatchWindow* window, int exitCode, qint64 runTimeMs, const QString& name);
    int NextRunNumber(bool keepOpen);
    void PlaceRunWindow(QWidget* window, bool keepOpen);
    void RememberValues();
    bool AllowedToRun(const std::string& command);
    bool HoldsRawParameter(const std::string& command);
    std::string CheckSuggestion() const;
    void ShowRunStarted();
    QString FirstFileName() const;
    void OpenOutputWindow(const std::string& command, TChildProcess child, bool keepOpen);
    TOutputWindow* ShowRunWindow(std::unique_ptr<TWatchedRun> run, bool keepOpen, int number);
    void StartWindowlessRun(const std::string& command, TChildProcess child, bool keepOpen);
    void WindowlessRunEnded(TWatchedRun* run, bool keepOpen, int number);
    int OpenRunWindows() const;
    void CheckAllWindowsClosed();
    TOutputWindow::TCloseChoice AskOnClose(QWidget* window) const;
    void ShowError(const std::string& message);
    bool ButtonShortcut(QObject* receiver, QShortcutEvent* event);
    bool SpaceOnChoice(QObject* receiver, const QKeyEvent* key);
    void ClickAtOnce(QAbstractButton* button);
    bool KeysAreOurs(QObject* receiver) const;
    bool InOpenList(QObject* receiver) const;
    void FitScreenHeight(const QRect& over, const QMargins& frame);
    void PlaceOver(const QRect& over, const QMargins& frame);
    void ScrollToFocus(QWidget* focused);

    TFormServices FServices;
    /// Print: OK writes the command line to standard output and accepts the dialog instead of
    /// starting it.
    const TOKAction FOKAction;
    std::unique_ptr<TStringFactory> FFactory;
    QScrollArea* FRowScroll;
    QWidget* FRowArea;
    QMetaObject::Connection FFocusWatch;
    QList<QPointer<TOutputWindow>> FOutputWindows;
    QList<QPointer<TWatchedRun>> FWindowlessRuns;
    QList<QPointer<TBatchWindow>> FBatchWindows;
    /// --each: the runs, how many go at once, whether a batch window stays once all succeeded.
    std::unique_ptr<TEachRuns> FEach;
    int FJobs = 1;
    bool FKeepBatchWindow = false;
    std::unique_ptr<TEndNotice> FEndNotice;
    TOutputWindow::TCloseQuestion FCloseQuestion;
    int FLastExitCode = 0;
    TUntrustedNotice* FUntrustedNotice = nullptr;
    /// The template is not trusted and the user has not yet let its command run.
    bool FAskBeforeRunning = false;
    int FRuns = 0; ///< runs started so far with a window or watched (NextRunNumber)
    bool FAllClosed = false;
    bool FSessionEnding = false;
    /// Where FormShow placed the dialog and the frame it reckoned with, while that frame is the
    /// window manager's estimate: mutter 44 and later answer the request for it with no frame at
    /// all, and set the real one only as they take the window on.
    struct TPlacement {
        QRect Over;
        QMargins Frame;
    };
    std::optional<TPlacement> FPlacement;
    /// Shift+OK's sign in the title: the title without it, the runs started, how long it shows.
    QString FPlainTitle;
    int FRunsStarted = 0;
    QTimer* FStartedSign;
};
