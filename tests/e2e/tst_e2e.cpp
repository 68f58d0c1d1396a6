// The whole program as a person meets it. The real cmdform runs in an X server of its own with
// openbox managing its windows (tests/e2e/x-session starts both); xdotool types and clicks, and
// xprop and xwininfo tell what the window manager sees. Part of the suite runs again on a Wayland
// desktop (tests/e2e/wayland-session), where the dialog has to reach Xwayland to be seen there. The commands the
// dialogs start are record_launch, which leaves one record of its arguments and environment per run.
//
// Every process started here is stopped by its process id when its test ends, and every wait
// polls with a deadline, so a failing test neither hangs nor leaves anything running.

#include "LaunchRecord.h"
#include "TemplateFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Every wait for a window, an exit or a record gives up after this long.
constexpr int kWaitMs = 10000;
// How long a poll sleeps between two looks.
constexpr int kPollMs = 20;
// The pause xdotool makes between two keys.
const QString kKeyDelay = QStringLiteral("30");

using TRun = TLaunchRecord;

// A top-level window as the window manager knows it.
struct TWindow {
    quint32 Id = 0;
    qint64 Pid = 0;
    QByteArray Title;         // _NET_WM_NAME, UTF-8
    QByteArray Class;         // the instance part of WM_CLASS
    QByteArrayList States;    // _NET_WM_STATE
    QByteArrayList Types;     // _NET_WM_WINDOW_TYPE, most specific first
    QMargins Frame;           // _NET_FRAME_EXTENTS
    QByteArrayList Actions;   // _NET_WM_ALLOWED_ACTIONS, set by the window manager
    QList<quint32> Motif;     // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status
    quint32 TransientFor = 0; // WM_TRANSIENT_FOR: the window it belongs to, if any
};

QString Hex(quint32 id)
{
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

// "NAME = value" and "NAME: value" lines of xprop -notype; a missing property is left out.
QMap<QByteArray, QByteArray> XpropLines(const QByteArray& output)
{
    QMap<QByteArray, QByteArray> properties;
    static const QRegularExpression line(QStringLiteral("^([A-Za-z0-9_]+)(?: = |: )(.*)$"));
    for (const QByteArray& text : output.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
        if (match.hasMatch() && !match.captured(2).endsWith(QStringLiteral("not found.")))
            properties.insert(match.captured(1).toUtf8(), match.captured(2).toUtf8());
    }
    return properties;
}

QList<quint32> WindowIds(const QByteArray& value)
{
    QList<quint32> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& match : hex.globalMatch(QString::fromLatin1(value)))
        ids << match.captured().toUInt(nullptr, 16);
    return ids;
}

// A property printed in xprop's "8x" format: "0x65, 0x63, ...".
QByteArray HexBytes(const QByteArray& value)
{
    QByteArray bytes;
    for (const QByteArray& item : value.split(',')) {
        if (!item.trimmed().isEmpty())
            bytes += char(item.trimmed().toUInt(nullptr, 16));
    }
    return bytes;
}

QByteArrayList Items(const QByteArray& value)
{
    QByteArrayList items;
    for (const QByteArray& item : value.split(',')) {
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

// cmdform as a test starts it. Its standard output is a pipe of our own, which every command it
// starts inherits: end of file there means cmdform and all it started have finished, so what
// the records show then is all that ran.
class TCmdform {
public:
    ~TCmdform()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(kWaitMs);
        }
        if (FOutput >= 0)
            ::close(FOutput);
    }

    bool Start(const QStringList& arguments, const QProcessEnvironment& environment, const QString& directory,
               QString* why)
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            *why = QStringLiteral("cannot create a pipe");
            return false;
        }
        const int writeEnd = pipe[1];
        FOutput = pipe[0];
        FProcess.setProgram(QStringLiteral(CMDFORM_BINARY));
        FProcess.setArguments(arguments);
        FProcess.setProcessEnvironment(environment);
        FProcess.setWorkingDirectory(directory);
        FProcess.setStandardInputFile(QProcess::nullDevice());
        FProcess.setStandardOutputFile(QProcess::nullDevice());
        FProcess.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
        FProcess.start();
        ::close(writeEnd);
        if (!FProcess.waitForStarted(kWaitMs)) {
            *why = QStringLiteral("cmdform did not start: ") + FProcess.errorString();
            return false;
        }
        return true;
    }

    qint64 Pid() const { return FProcess.processId(); }
    bool Running() const { return FProcess.state() == QProcess::Running; }
    QByteArray Errors() { return FErrors += FProcess.readAllStandardError(); }

    /// Waits for cmdform's exit and for the end of its standard output; false after the deadline.
    bool Finish(int* status, QString* why)
    {
        QDeadlineTimer deadline(kWaitMs);
        bool ended = false;
        while (!ended && !deadline.hasExpired()) {
            pollfd ready{FOutput, POLLIN, 0};
            if (::poll(&ready, 1, kPollMs) > 0) {
                char buffer[4096];
                const ssize_t got = ::read(FOutput, buffer, sizeof buffer);
                if (got > 0)
                    FOutputBytes.append(buffer, got);
                ended = got == 0;
            }
            FProcess.waitForFinished(0);
        }
        if (FProcess.state() != QProcess::NotRunning && !FProcess.waitForFinished(int(deadline.remainingTime()))) {
            *why = QStringLiteral("cmdform did not exit in time; its errors: ") + QString::fromUtf8(Errors());
            return false;
        }
        if (!ended) {
            *why = QStringLiteral("a command that cmdform started did not end in time");
            return false;
        }
        Errors();
        if (FProcess.exitStatus() != QProcess::NormalExit) {
            *why = QStringLiteral("cmdform crashed: ") + QString::fromUtf8(FErrors);
            return false;
        }
        *status = FProcess.exitCode();
        return true;
    }

    QByteArray Output() const { return FOutputBytes; }

private:
    QProcess FProcess;
    int FOutput = -1;
    QByteArray FOutputBytes;
    QByteArray FErrors;
};

} // namespace

// Runs a step that can fail: a failure ends the test with the step's explanation.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        if (!(call))                                                                                                   \
            QFAIL(qPrintable(FWhy));                                                                                   \
    } while (false)

class TestEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    QString FRecords;
    QProcessEnvironment FEnvironment;
    std::unique_ptr<TCmdform> FCmdform;
    std::vector<std::unique_ptr<QProcess>> FOthers;
    QByteArray FDialogTitle;
    QString FWhy;

    bool Fail(const QString& why)
    {
        FWhy = why;
        return false;
    }

    // --- tools -------------------------------------------------------------------------------------

    /// Runs one of the X tools to its end; its standard output, or nothing when it failed.
    std::optional<QByteArray> Tool(const QString& program, const QStringList& arguments, bool mayFail = false)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(kWaitMs)) {
            process.kill();
            process.waitForFinished(kWaitMs);
            Fail(program + QStringLiteral(" did not finish: ") + arguments.join(' '));
            return std::nullopt;
        }
        if (!mayFail && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)) {
            Fail(program + ' ' + arguments.join(' ') + QStringLiteral(" failed: ")
                 + QString::fromUtf8(process.readAllStandardError()));
            return std::nullopt;
        }
        return process.readAllStandardOutput();
    }

    bool Keys(const QStringList& keys)
    {
        return Tool(QStringLiteral("xdotool"), QStringList{"key", "--delay", kKeyDelay} + keys).has_value();
    }

    /// Types text on the US keyboard that Xvfb has (no character needs a keymap change).
    bool Type(const QString& text)
    {
        return Tool(QStringLiteral("xdotool"), {"type", "--delay", kKeyDelay, "--", text}).has_value();
    }

    /// A left click at a point of the screen, with the modifiers held ("shift", "alt" or none).
    bool Click(const QPoint& point, const QString& modifiers = QString())
    {
        QStringList arguments;
        if (!modifiers.isEmpty())
            arguments << "keydown" << modifiers;
        arguments << "mousemove" << QString::number(point.x()) << QString::number(point.y()) << "click" << "1";
        if (!modifiers.isEmpty())
            arguments << "keyup" << modifiers;
        return Tool(QStringLiteral("xdotool"), arguments).has_value();
    }

    // --- windows -----------------------------------------------------------------------------------

    struct TDesktop {
        QList<quint32> Clients; // bottom to top
        quint32 Active = 0;
    };

    std::optional<TDesktop> Desktop()
    {
        const std::optional<QByteArray> output =
            Tool(QStringLiteral("xprop"),
                 {"-root", "-notype", "_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW"});
        if (!output)
            return std::nullopt;
        const QMap<QByteArray, QByteArray> properties = XpropLines(*output);
        TDesktop desktop;
        // xfwm4 writes the stacking order only once it has changed it; until then the windows in
        // the order they were mapped, the later above.
        desktop.Clients =
            WindowIds(properties.value("_NET_CLIENT_LIST_STACKING", properties.value("_NET_CLIENT_LIST")));
        const QList<quint32> active = WindowIds(properties.value("_NET_ACTIVE_WINDOW"));
        desktop.Active = active.isEmpty() ? 0 : active.first();
        return desktop;
    }

    /// The window that has the keyboard: the one _NET_ACTIVE_WINDOW names, once the window manager
    /// manages it and the input focus is in it. The property outlives its window, and X reuses
    /// window ids: a window of the next cmdform may carry the id it names before the window
    /// manager has taken that window on.
    std::optional<TWindow> ActiveWindow()
    {
        const std::optional<TDesktop> desktop = Desktop();
        if (!desktop || !desktop->Active || !desktop->Clients.contains(desktop->Active))
            return std::nullopt;
        const std::optional<QByteArray> focus = Tool(QStringLiteral("xdotool"), {"getwindowfocus"}, true);
        if (!focus || focus->trimmed().toUInt() != desktop->Active)
            return std::nullopt;
        return Window(desktop->Active);
    }

    /// What the window manager and the client set on a window; nothing once it is gone.
    std::optional<TWindow> Window(quint32 id)
    {
        const std::optional<QByteArray> output =
            Tool(QStringLiteral("xprop"),
                 {"-id", Hex(id), "-notype", "-f", "_NET_WM_NAME", "8x", "_NET_WM_PID", "_NET_WM_NAME", "WM_CLASS",
                  "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_FRAME_EXTENTS", "_NET_WM_ALLOWED_ACTIONS",
                  "_MOTIF_WM_HINTS", "WM_TRANSIENT_FOR"},
                 true);
        if (!output || output->isEmpty())
            return std::nullopt;
        const QMap<QByteArray, QByteArray> properties = XpropLines(*output);
        TWindow window;
        window.Id = id;
        window.Pid = properties.value("_NET_WM_PID").toLongLong();
        window.Title = HexBytes(properties.value("_NET_WM_NAME"));
        const QByteArrayList classes = Items(properties.value("WM_CLASS"));
        window.Class = classes.isEmpty() ? QByteArray() : QByteArray(classes.first()).replace('"', "");
        window.States = Items(properties.value("_NET_WM_STATE"));
        window.Types = Items(properties.value("_NET_WM_WINDOW_TYPE"));
        const QByteArrayList extents = Items(properties.value("_NET_FRAME_EXTENTS"));
        if (extents.size() == 4)
            window.Frame = QMargins(extents[0].toInt(), extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
        window.Actions = Items(properties.value("_NET_WM_ALLOWED_ACTIONS"));
        for (const QByteArray& item : Items(properties.value("_MOTIF_WM_HINTS")))
            window.Motif << item.toUInt(nullptr, 0);
        const QList<quint32> owner = WindowIds(properties.value("WM_TRANSIENT_FOR"));
        window.TransientFor = owner.isEmpty() ? 0 : owner.first();
        return window;
    }

    /// The window's own rectangle on the screen, without the frame.
    std::optional<QRect> ClientRect(quint32 id) { return XwininfoRect({"-id", Hex(id)}); }
    /// The screen: the root window.
    std::optional<QRect> ScreenRect() { return XwininfoRect({"-root"}); }

    std::optional<QRect> XwininfoRect(const QStringList& window)
    {
        const std::optional<QByteArray> output = Tool(QStringLiteral("xwininfo"), window);
        if (!output)
            return std::nullopt;
        auto number = [&](const char* label) {
            static const QString pattern = QStringLiteral("%1\\s*(-?\\d+)");
            const QRegularExpressionMatch match =
                QRegularExpression(pattern.arg(QRegularExpression::escape(QLatin1String(label))))
                    .match(QString::fromUtf8(*output));
            return match.captured(1).toInt();
        };
        return QRect(number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
                     number("Height:"));
    }

    std::optional<QRect> FrameRect(const TWindow& window)
    {
        const std::optional<QRect> client = ClientRect(window.Id);
        if (!client)
            return std::nullopt;
        return client->marginsAdded(window.Frame);
    }

    /// The managed windows of the cmdform under test, bottom to top.
    QList<TWindow> CmdformWindows()
    {
        QList<TWindow> windows;
        const std::optional<TDesktop> desktop = Desktop();
        for (quint32 id : desktop ? desktop->Clients : QList<quint32>()) {
            const std::optional<TWindow> window = Window(id);
            if (window && window->Pid == FCmdform->Pid())
                windows << *window;
        }
        return windows;
    }

    /// Polls until check() holds; a failed check may say why in FWhy.
    bool WaitUntil(const QString& what, const std::function<bool()>& check)
    {
        QDeadlineTimer deadline(kWaitMs);
        while (!check()) {
            if (deadline.hasExpired())
                return Fail(QStringLiteral("timed out waiting for %1 (last: %2)").arg(what, FWhy));
            QTest::qWait(kPollMs);
        }
        return true;
    }

    /// Waits until a window of cmdform with this title has the focus, so that keys go to it.
    bool WaitForActive(const QByteArray& title, TWindow* found = nullptr)
    {
        return WaitUntil(QStringLiteral("an active window \"%1\"").arg(QString::fromUtf8(title)), [&] {
            if (!FCmdform->Running())
                return Fail(QStringLiteral("cmdform exited: ") + QString::fromUtf8(FCmdform->Errors()));
            const std::optional<TWindow> active = ActiveWindow();
            if (!active || active->Pid != FCmdform->Pid() || active->Title != title)
                return Fail(QStringLiteral("active: ") + (active ? QString::fromUtf8(active->Title) : "none"));
            if (found)
                *found = *active;
            return true;
        });
    }

    bool WaitForEmptyDesktop()
    {
        return WaitUntil(QStringLiteral("an empty desktop"), [&] {
            const std::optional<TDesktop> desktop = Desktop();
            return desktop && desktop->Clients.isEmpty();
        });
    }

    /// Waits for a popup of cmdform (a completion list): a window of its own that is shown but
    /// not managed by the window manager.
    bool WaitForPopup()
    {
        return WaitUntil(QStringLiteral("a popup"), [&] {
            const QString pid = QString::number(FCmdform->Pid());
            const std::optional<QByteArray> ids =
                Tool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid}, true);
            const std::optional<TDesktop> desktop = Desktop();
            for (const QByteArray& id : ids ? ids->split('\n') : QByteArrayList()) {
                if (!id.isEmpty() && desktop && !desktop->Clients.contains(id.toUInt()))
                    return true;
            }
            return false;
        });
    }

    // --- cmdform and its records ---------------------------------------------------------------------

    /// Starts cmdform with options, a template file written from line, and the arguments after it.
    bool Launch(const QByteArray& line, const QStringList& arguments, const QStringList& options = {},
                const QString& name = QStringLiteral("form.cmdform"), const QString& directory = QString())
    {
        const QString file = WriteTemplateFile(FDir->path(), line, name);
        if (file.isEmpty())
            return Fail(QStringLiteral("cannot write ") + name);
        FDialogTitle = QFileInfo(file).completeBaseName().toUtf8();
        return StartCmdform(options + QStringList{file} + arguments, directory);
    }

    bool StartCmdform(const QStringList& arguments, const QString& directory = QString())
    {
        FCmdform = std::make_unique<TCmdform>();
        return FCmdform->Start(arguments, FEnvironment, directory.isEmpty() ? FDir->path() : directory, &FWhy);
    }

    QList<TRun> Runs() const { return ReadLaunchRecords(FRecords); }

    /// The arguments of every command run so far, in the order they ran.
    QList<QByteArrayList> ArgsOfRuns() const
    {
        QList<QByteArrayList> args;
        for (const TRun& run : Runs())
            args << run.Args;
        return args;
    }

    bool WaitForRuns(int count)
    {
        return WaitUntil(QStringLiteral("%1 run(s) of the command").arg(count), [&] { return Runs().size() >= count; });
    }

    /// Waits for cmdform to exit with status and for all it started to end.
    bool Finish(int status)
    {
        int actual = -1;
        if (!FCmdform->Finish(&actual, &FWhy))
            return false;
        if (actual != status)
            return Fail(QStringLiteral("exit status %1 instead of %2; errors: %3")
                            .arg(actual)
                            .arg(status)
                            .arg(QString::fromUtf8(FCmdform->Errors())));
        return true;
    }

    /// Answers the message box of cmdform titled title with Return; the dialog has the focus again.
    bool AnswerBox(const QByteArray& title)
    {
        TWindow box;
        if (!WaitForActive(title, &box))
            return false;
        if (!box.Types.startsWith("_NET_WM_WINDOW_TYPE_DIALOG"))
            return Fail(QStringLiteral("the box is not a dialog: ") + QString::fromUtf8(box.Types.join(' ')));
        return Keys({"Return"}) && WaitForActive(FDialogTitle);
    }

    // The dialog's buttons, found from its button row: OK keeps 24 pixels from the left edge and
    // Cancel 19 from the right; both are 75 by 25 pixels, 8 pixels above the bottom.
    std::optional<QPoint> ButtonCentre(const QString& button)
    {
        TWindow dialog;
        if (!WaitForActive(FDialogTitle, &dialog))
            return std::nullopt;
        const std::optional<QRect> client = ClientRect(dialog.Id);
        if (!client)
            return std::nullopt;
        const int y = client->y() + client->height() - 8 - 25 / 2;
        if (button == "ok")
            return QPoint(client->x() + 24 + 75 / 2, y);
        if (button == "cancel")
            return QPoint(client->x() + client->width() - 19 - 75 / 2, y);
        if (button == "arrow") // of the first row's "…" button, at the row's right end
            return QPoint(client->x() + client->width() - 5 - 4, client->y() + 5 + 8);
        if (button == "close") {
            // The rightmost button of openbox's title bar, in the frame's top right corner.
            const QRect frame = client->marginsAdded(dialog.Frame);
            return QPoint(frame.x() + frame.width() - 12, frame.y() + dialog.Frame.top() / 2);
        }
        Fail(QStringLiteral("no button ") + button);
        return std::nullopt;
    }

    /// Starts cmdform as Launch does, takes the steps in its dialog and waits for it to exit with
    /// status.
    bool RunDialog(const QByteArray& line, const QStringList& arguments, const QStringList& steps,
                   const QStringList& options = {}, int status = 0)
    {
        if (!Launch(line, arguments, options) || !WaitForActive(FDialogTitle))
            return false;
        for (const QString& step : steps) {
            if (!Do(step))
                return false;
        }
        return Finish(status);
    }

    /// One step of a scripted session: "key K ...", "keydown K", "keyup K" (a key held across the next
    /// steps), "type TEXT", "click [MODIFIER+]ok|cancel|close|arrow",
    /// "box TITLE" (a box with that title is answered), "ask TITLE" (a box with that title has the
    /// keys, to be answered by the next step) or "runs N" (N commands have run so far).
    bool Do(const QString& step)
    {
        const QString verb = step.section(' ', 0, 0);
        const QString rest = step.section(' ', 1);
        if (verb == "key")
            return Keys(rest.split(' '));
        if (verb == "keydown" || verb == "keyup")
            return Tool(QStringLiteral("xdotool"), {verb, rest}).has_value();
        if (verb == "type")
            return Type(rest);
        if (verb == "box")
            return AnswerBox(rest.toUtf8());
        if (verb == "ask")
            return WaitForBox(rest.toUtf8());
        if (verb == "runs")
            return WaitForRuns(rest.toInt());
        if (verb == "click") {
            const QString modifiers = rest.contains('+') ? rest.section('+', 0, 0) : QString();
            const std::optional<QPoint> centre = ButtonCentre(rest.section('+', -1));
            return centre && Click(*centre, modifiers);
        }
        return Fail(QStringLiteral("unknown step: ") + step);
    }

    bool StartReferenceWindow(const QRect& geometry)
    {
        auto process = std::make_unique<QProcess>();
        const QString size = QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height());
        const QString position = QStringLiteral("+%1+%2").arg(geometry.x()).arg(geometry.y());
        process->start(QStringLiteral("xmessage"),
                       {"-name", "e2e-reference", "-geometry", size + position, "a window in front"});
        FOthers.push_back(std::move(process));
        return FOthers.back()->waitForStarted(kWaitMs) || Fail(QStringLiteral("xmessage did not start"));
    }

    /// Puts the reference window in front, as a click on it would. Some window managers (mutter)
    /// keep a window that opens from taking the focus from the one in use.
    bool PutReferenceInFront()
    {
        QByteArray id;
        const bool mapped = WaitUntil(QStringLiteral("the reference window to be mapped"), [&] {
            const std::optional<QByteArray> found =
                Tool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", "^e2e-reference$"}, true);
            id = found ? found->trimmed().split('\n').first() : QByteArray();
            return !id.isEmpty() || Fail(QStringLiteral("not yet"));
        });
        return mapped && Tool(QStringLiteral("xdotool"), {"windowactivate", QString::fromLatin1(id)}).has_value();
    }

    /// Waits until the reference window is active; it is found by its class.
    bool WaitForActiveReference(TWindow* found)
    {
        return WaitUntil(QStringLiteral("the reference window to be active"), [&] {
            const std::optional<TWindow> active = ActiveWindow();
            if (!active || active->Class != "e2e-reference")
                return false;
            *found = *active;
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        // Without these the suite would prove nothing: fail loudly instead of skipping.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "no X server: run the suite through tests/e2e/x-session");
        for (const char* tool : {"xdotool", "xprop", "xwininfo", "xmessage"}) {
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is missing; scripts/install-deps installs it").arg(tool)));
        }
        const std::optional<QByteArray> wm = Tool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        QVERIFY2(wm && wm->contains("window id"), "no window manager runs on the display");
        // On a Wayland desktop the dialog can go native only through Qt's Wayland platform: without
        // it, finding the dialog on Xwayland would prove nothing.
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
            QVERIFY2(!platforms.entryList({"libqwayland-*.so"}).isEmpty(),
                     "Qt's Wayland platform is missing; scripts/install-deps installs it");
        }
    }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FRecords = FDir->filePath("records");
        const QString bin = FDir->filePath("bin");
        const QString runtime = FDir->filePath("runtime");
        QVERIFY(QDir().mkpath(FRecords) && QDir().mkpath(bin) && QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The recorder under the names the templates use: found in PATH, as a person's commands are.
        for (const char* name : {"record", "findstr"})
            QVERIFY(QFile::link(QStringLiteral(RECORDER_BINARY), QDir(bin).filePath(QString::fromLatin1(name))));

        FEnvironment = QProcessEnvironment::systemEnvironment();
        FEnvironment.remove("QT_QPA_PLATFORM");
        FEnvironment.insert("LANG", "C.UTF-8");
        FEnvironment.insert("LC_ALL", "C.UTF-8");
        // English, whatever the desktop running the suite speaks; a test of another language sets it.
        FEnvironment.insert("LANGUAGE", "en");
        FEnvironment.insert("XDG_RUNTIME_DIR", runtime);
        FEnvironment.insert("CMDFORM_RECORD_DIR", FRecords);
        FEnvironment.insert("PATH", bin + ':' + FEnvironment.value("PATH"));
        // Settings, kept values and trusted templates of this test alone, never the user's.
        FEnvironment.insert("XDG_CONFIG_HOME", FDir->filePath("config"));
        FEnvironment.insert("XDG_DATA_HOME", FDir->filePath("data"));
        FEnvironment.insert("XDG_STATE_HOME", FDir->filePath("state"));

        // Each test starts on an empty desktop: the windows of the test before are gone.
        STEP(WaitForEmptyDesktop());
    }

    void cleanup()
    {
        // What the screen showed when a test failed, for the one who reads the failure.
        if (QTest::currentTestFailed()) {
            QString name =
                QStringLiteral("e2e-failure-%1-%2.png")
                    .arg(QString::fromLatin1(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
            if (Tool(QStringLiteral("import"), {"-window", "root", QDir::current().absoluteFilePath(name)}, true))
                qInfo("screen saved in %s", qPrintable(QDir::current().absoluteFilePath(name)));
        }
        FCmdform.reset();
        for (const std::unique_ptr<QProcess>& process : FOthers) {
            process->kill();
            process->waitForFinished(kWaitMs);
        }
        FOthers.clear();
        // A test that failed between a key's press and release leaves nothing held for the next.
        Tool(QStringLiteral("xdotool"), {"keyup", "shift", "alt", "ctrl"}, true);
        FDir.reset();
    }

    // A search dialog as people write them: a check box, a text field that has the focus and
    // holds the first parameter, and the second parameter; the recorder stands in for findstr.
    void searchDialog()
    {
        STEP(Launch("findstr <Ix|Ignore case|/i> \"<@Is|Pattern|%1%>\" \"%2%\"", {"foo", "a b.txt"}, {},
                    "find text.cmdform"));
        // The caption is the template's name; the focus is on Pattern, which typing extends.
        STEP(WaitForActive("find text"));
        STEP(Do("key End"));
        STEP(Do("type bar"));
        STEP(Do("key alt+Return"));
        STEP(Do("box findstr  \"foobar\" \"a b.txt\""));
        // The check box comes before Pattern in the Tab order.
        STEP(Do("key shift+Tab space Return"));
        STEP(Finish(0));

        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, QByteArrayList({"/i", "foobar", "a b.txt"}));
        QCOMPARE(runs[0].Variable("1"), QByteArray("foo"));
        QCOMPARE(runs[0].Variable("2"), QByteArray("a b.txt"));
        QCOMPARE(runs[0].Variable("1*"), QByteArray("\"foo\" \"a b.txt\" "));
    }

    void everyKindChangedThroughTheKeyboard()
    {
        const QByteArray line = "record \"<Is|&Text|one>\" \"<Ip|&Path|/>\" <Ic|&Fruit|apple|pear|plum> "
                                "<Im|&Mode|Fast|-f|Slow|-s> <Ix|Chec&k|-v|-q> <Ir|&Level|Low|1|Mid|2|High|3> "
                                "\"[<2>]\" <<>x<>> <It|Parameters follow> %1*%";
        const QStringList parameters{"a b", "say \"hi\"", "", "  two  ", "back\\slash", "$(touch pwned);*"};
        STEP(Launch(line, parameters));
        STEP(WaitForActive(FDialogTitle));
        // A mnemonic selects a text field's whole text, so typing replaces it.
        STEP(Do("key alt+t"));
        STEP(Do("type two  words"));
        // A path that does not exist, typed after the initial "/": no completion list opens. A lone
        // "/" would open one (it offers the root), and keys typed while the window system still
        // sends them to that list, but handled after it closed, do not reach the dialog.
        STEP(Do("key alt+p End"));
        STEP(Do("type no such/dir"));
        STEP(Do("key alt+f Down"));
        // Space toggles the check box on its press, so a focus change before its release cannot cancel it.
        STEP(Do("key alt+m Down Tab space"));
        STEP(Do("key alt+l Down Down"));
        STEP(Do("key Return"));
        STEP(Finish(0));

        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QByteArrayList expected{"two  words", "/no such/dir", "pear", "-s", "-v", "3", "[/no such/dir]", "<x>"};
        for (const QString& parameter : parameters)
            expected << parameter.toUtf8();
        QCOMPARE(runs[0].Args, expected);
        QCOMPARE(runs[0].Variable("1"), QByteArray("a b"));
        QCOMPARE(runs[0].Variable("2*"),
                 QByteArray("\"say \"\"hi\"\"\" \"\" \"  two  \" \"back\\slash\" \"$(touch pwned);*\" "));
        QVERIFY(!QFile::exists(FDir->filePath("pwned")));
    }

    // A parameter is data, however much of the template language it holds, and a double quote
    // arrives as it was given or typed. The Alt+OK box shows the line that runs, quotes doubled.
    void valuesArriveAsGiven_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArrayList>("args");

        QTest::newRow("file name holding the template's syntax")
            << QByteArray("record \"<@Is|&File|%1%>\" \"%1%\"") << QStringList{"Q&A | <Ix|x|y> \"v\".md"}
            << QStringList{"key alt+Return",
                           "box record \"Q&A | <Ix|x|y> \"\"v\"\".md\" \"Q&A | <Ix|x|y> \"\"v\"\".md\"", "key Return"}
            << QByteArrayList{"Q&A | <Ix|x|y> \"v\".md", "Q&A | <Ix|x|y> \"v\".md"};
        QTest::newRow("typed quote inside quotes")
            << QByteArray("record -e \"<@Is|&Pattern|>\"") << QStringList{}
            << QStringList{"type say \"hi\" there", "key Return"} << QByteArrayList{"-e", "say \"hi\" there"};
        QTest::newRow("a Latin-1 name keeps its byte through an edit")
            << QByteArray("record \"<@Is|&File|caf\xe9.png>\"") << QStringList{}
            << QStringList{"key End BackSpace BackSpace BackSpace", "type jpg", "key Return"}
            << QByteArrayList{"caf\xe9.jpg"};
    }

    void valuesArriveAsGiven()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, parameters);
        QFETCH(QStringList, steps);
        QFETCH(QByteArrayList, args);
        STEP(RunDialog(line, parameters, steps));
        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, args);
    }

    // Alt+letter and Space act on the key press: the key typed next, however soon, finds the
    // choice made. Qt's own mnemonic clicked a tenth of a second late, after the Enter; Space
    // clicked on its release, which came too late once Tab had moved the focus.
    void choicesTakeTheirKeysAtOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArrayList>("args");

        QTest::newRow("check box mnemonic then Enter")
            << QStringList{"key alt+k Return"} << QByteArrayList{"-v", "1", "x"};
        QTest::newRow("radio button mnemonic then Enter")
            << QStringList{"key alt+h Return"} << QByteArrayList{"-q", "2", "x"};
        QTest::newRow("Space still down when Tab moves on")
            << QStringList{"key shift+Tab shift+Tab", "keydown space", "key Tab", "keyup space", "key Return"}
            << QByteArrayList{"-v", "1", "x"};
    }

    void choicesTakeTheirKeysAtOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(QByteArrayList, args);
        STEP(RunDialog("record <Ix|Chec&k|-v|-q> <Ir|&Level|Lo&w|1|&High|2> <@Is|&Name|x>", {}, steps));
        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, args);
    }

    // Keys as a keyboard sends them, to the focused widget: a fix that only filters what Qt Test
    // sends to an inner widget fails here.
    void keysTypedIntoTheFields_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QByteArrayList>>("runs");

        QTest::newRow("one Enter takes a combo box's inline completion and runs")
            << QByteArray("record <@Ic|&Browser|lynx|links>") << QStringList{"type lin", "key Return"}
            << QList<QByteArrayList>{{"links"}};
        QTest::newRow("Alt+letter that no input owns types nothing, nor a caption line's")
            << QByteArray("record <@Is|&Name|a> <It|&Title>") << QStringList{"key alt+z alt+t Return"}
            << QList<QByteArrayList>{{"a"}};
        QTest::newRow("Alt+letter types nothing into a combo box")
            << QByteArray("record <@Ic|&Browser|lynx|links>") << QStringList{"key alt+z Return"}
            << QList<QByteArrayList>{{"lynx"}};
        const QByteArray clashes = "record <@Is|&Name|a> <Ix|&Count|-c> <Is|&Output|o>";
        QTest::newRow("a caption's C clicks its check box instead of cancelling")
            << clashes << QStringList{"key alt+c Return"} << QList<QByteArrayList>{{"a", "-c", "o"}};
        QTest::newRow("a caption's O focuses its field instead of showing the command")
            << clashes << QStringList{"key alt+o", "type z", "key Return"} << QList<QByteArrayList>{{"a", "z"}};
        QTest::newRow("Alt+Enter still shows the command line, Escape still cancels")
            << clashes << QStringList{"key alt+Return", "box record a  o", "key Escape"} << QList<QByteArrayList>{};
    }

    void keysTypedIntoTheFields()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, steps);
        QFETCH(QList<QByteArrayList>, runs);
        STEP(RunDialog(line, {}, steps));
        QCOMPARE(ArgsOfRuns(), runs);
    }

    // However long the command line, its box fits the screen, and Enter still closes it.
    void longCommandLineBoxStaysOnTheScreen()
    {
        const QByteArray line = "record " + QByteArray("--option=value ").repeated(800) + "<Is|&Word|hello>";
        STEP(Launch(line, {}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        // The box's title is the line's start.
        const QByteArray title = line.left(79) + "\u2026";
        TWindow box;
        STEP(WaitForActive(title, &box));
        const std::optional<QRect> frame = FrameRect(box);
        const std::optional<QRect> screen = ScreenRect();
        QVERIFY(frame && screen);
        QVERIFY2(screen->contains(*frame), qPrintable(QStringLiteral("the box spans %1,%2 %3x%4")
                                                          .arg(frame->x())
                                                          .arg(frame->y())
                                                          .arg(frame->width())
                                                          .arg(frame->height())));
        STEP(Do("key Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Escape"));
        STEP(Finish(0));
        QVERIFY(Runs().isEmpty());
    }

    // Qt titles a window without a title after the program; the box of an empty command line
    // shows an empty title instead.
    void commandLineBoxOfAnEmptyLineHasNoTitle()
    {
        STEP(Launch("<@Is|&Word|>", {}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        STEP(WaitForBox(""));
        STEP(Do("key Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Escape"));
        STEP(Finish(0));
    }

    // Ctrl+A and Ctrl+C copy the command line from its box; pasted into the dialog's field, it
    // runs as it was shown: the characters that keep "-preset" on one line are not copied.
    void commandLineBoxCopiesWithTheKeys()
    {
        STEP(Launch("record <Is|&Word|x-preset> last", {}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        STEP(WaitForActive("record x-preset last"));
        STEP(Do("key ctrl+a ctrl+c Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key ctrl+a ctrl+v Return"));
        STEP(Finish(0));
        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, QByteArrayList({"record", "x-preset", "last", "last"}));
    }

    // Alt+C in the box copies the line as a shell reads it; pasted into the field, it is that
    // line, quoted for sh, that the command gets.
    void commandLineBoxCopiesForAShell()
    {
        STEP(Launch("record \"<Is|&Word|it's a b>\"", {}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        STEP(WaitForActive("record \"it's a b\""));
        STEP(Do("key alt+c"));
        QTest::qWait(300); // a button answers its mnemonic with a click a moment later
        STEP(Do("key Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key ctrl+a ctrl+v Return"));
        STEP(Finish(0));
        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, QByteArrayList({"record 'it'\\''s a b'"}));
    }

    void keysAndButtons_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");

        auto row = [](const char* name, const QStringList& options, const QStringList& steps, int runs, int status,
                      const QByteArray& output = QByteArray()) {
            QTest::newRow(name) << options << steps << runs << status << output;
        };
        // The template is "record <Is|&Word|hello> last"; OK starts "record" with hello and last.
        const QString box = QStringLiteral("box record hello last");
        const QStringList none;
        const QStringList print{"--print"};
        row("Enter runs and closes", none, {"key Return"}, 1, 0);
        row("Shift+Enter twice runs twice and stays", none,
            {"key shift+Return", "key shift+Return", "runs 2", "key Escape"}, 2, 0);
        row("Ctrl+Shift+Enter runs and stays", none, {"key ctrl+shift+Return", "runs 1", "key Escape"}, 1, 0);
        row("Ctrl+Enter does nothing", none, {"key ctrl+Return", "key Escape"}, 0, 0);
        row("Alt+Enter shows the command line", none, {"key alt+Return", box, "key Escape"}, 0, 0);
        row("Alt+O shows the command line", none, {"key alt+o", box, "key Escape"}, 0, 0);
        row("Escape", none, {"key Escape"}, 0, 0);
        row("Alt+C", none, {"key alt+c"}, 0, 0);
        row("Enter on the focused Cancel button", none, {"key shift+Tab Return"}, 0, 0);
        row("Space on the focused Cancel button", none, {"key shift+Tab space"}, 0, 0);
        row("the close box", none, {"click close"}, 0, 0);
        row("Alt+F4", none, {"key alt+F4"}, 0, 0);
        row("OK clicked", none, {"click ok"}, 1, 0);
        row("Shift+OK clicked runs and stays", none, {"click shift+ok", "runs 1", "key Escape"}, 1, 0);
        row("Alt+OK clicked shows the command line", none, {"click alt+ok", box, "key Escape"}, 0, 0);
        row("Cancel clicked", none, {"click cancel"}, 0, 0);
        row("print: Enter writes the command line", print, {"key Return"}, 0, 0, "record hello last\n");
        row("print: Alt+Enter only shows it", print, {"key alt+Return", box, "key Escape"}, 0, 1);
        row("print: Escape", print, {"key Escape"}, 0, 1);
        row("print: the close box", print, {"click close"}, 0, 1);
    }

    void keysAndButtons()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, steps);
        QFETCH(int, runs);
        QFETCH(int, status);
        QFETCH(QByteArray, output);

        STEP(RunDialog("record <Is|&Word|hello> last", {}, steps, options, status));

        QCOMPARE(FCmdform->Output(), output);
        const QList<TRun> done = Runs();
        QCOMPARE(done.size(), runs);
        for (const TRun& run : done)
            QCOMPARE(run.Args, QByteArrayList({"hello", "last"}));
    }

    void rememberedValueComesBackUntilForgotten()
    {
        const QByteArray line = "record <@Is|&Word|hello>";
        STEP(RunDialog(line, {}, {"key End", "type -again", "key Return"}, {"--remember"}));
        STEP(RunDialog(line, {}, {"key Return"}, {"--remember"}));
        QCOMPARE(ArgsOfRuns(), QList<QByteArrayList>({{"hello-again"}, {"hello-again"}}));

        const QString file = FDir->filePath("form.cmdform");
        STEP(StartCmdform({"--forget", file}));
        STEP(Finish(0));
        STEP(RunDialog(line, {}, {"key Return"}, {"--remember"}));

        const QList<QByteArrayList> args = ArgsOfRuns();
        QCOMPARE(args.count({"hello"}), 1);
        QCOMPARE(args.size(), 3);
    }

    // Shift+OK keeps the dialog as it was: the title says for a while that the run started, and
    // the value used is in the field's list (Down) at once, not only at the next opening.
    void shiftOKShowsTheRunAndListsTheValueAtOnce()
    {
        STEP(Launch("record <@Is|&Word|hello>", {}, {"--remember"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key ctrl+a"));
        STEP(Do("type one"));
        STEP(Do("key shift+Return"));
        STEP(WaitForActive(FDialogTitle + " \u2014 run 1 started"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key ctrl+a"));
        STEP(Do("type two"));
        STEP(Do("key Down"));
        STEP(WaitForPopup());
        STEP(Do("key Return"));
        STEP(Do("key alt+Return"));
        STEP(Do("box record one"));
        STEP(Do("key Return"));
        STEP(Finish(0));
        QCOMPARE(ArgsOfRuns(), QList<QByteArrayList>({{"one"}, {"one"}}));
    }

    // --- the output window (--show-output) ---------------------------------------------------------

    /// Waits until count windows of cmdform titled title are shown.
    bool WaitForWindows(const QByteArray& title, int count)
    {
        return WaitUntil(QStringLiteral("%1 window(s) \"%2\"").arg(count).arg(QString::fromUtf8(title)), [&] {
            const std::optional<QByteArray> ids =
                Tool(QStringLiteral("xdotool"),
                     {"search", "--all", "--onlyvisible", "--pid", QString::number(FCmdform->Pid()), "--name",
                      QStringLiteral("^%1$").arg(QRegularExpression::escape(QString::fromUtf8(title)))},
                     true);
            const QByteArray found = ids ? ids->trimmed() : QByteArray();
            return (found.isEmpty() ? 0 : found.split('\n').size()) == count;
        });
    }

    /// Waits until the active window of cmdform is a box (a dialog) titled title.
    bool WaitForBox(const QByteArray& title)
    {
        return WaitUntil(QStringLiteral("a box \"%1\"").arg(QString::fromUtf8(title)), [&] {
            const std::optional<TWindow> active = ActiveWindow();
            return active && active->Title == title && active->Types.startsWith("_NET_WM_WINDOW_TYPE_DIALOG");
        });
    }

    /// Whether the window manager stacks window upper above lower.
    bool StackedAbove(quint32 upper, quint32 lower)
    {
        const std::optional<TDesktop> desktop = Desktop();
        if (!desktop)
            return false;
        const qsizetype up = desktop->Clients.indexOf(upper), down = desktop->Clients.indexOf(lower);
        return (up >= 0 && down >= 0 && up > down)
               || Fail(QStringLiteral("window %1 is at %2 of the stacking order, %3 at %4")
                           .arg(Hex(upper))
                           .arg(up)
                           .arg(Hex(lower))
                           .arg(down));
    }

    /// Waits for a window of cmdform titled title and activates it: xfwm4 and metacity focus no
    /// window that a program started without a startup notification opens.
    bool ActivateOnceShown(const QByteArray& title, TWindow* found)
    {
        const bool shown = WaitUntil(QStringLiteral("a window \"%1\"").arg(QString::fromUtf8(title)), [&] {
            for (const TWindow& window : CmdformWindows()) {
                if (window.Title == title) {
                    *found = window;
                    return true;
                }
            }
            return false;
        });
        return shown && Tool(QStringLiteral("xdotool"), {"windowactivate", Hex(found->Id)}).has_value()
               && WaitForActive(title, found);
    }

    /// Escape closes an output window once its command has ended: pressed until cmdform has exited.
    bool EscapeUntilExit()
    {
        return WaitUntil(QStringLiteral("cmdform to exit on Escape"), [&] {
            if (!FCmdform->Running())
                return true;
            Keys({"Escape"});
            return false;
        });
    }

    // --- once per file (--each) --------------------------------------------------------------------

    // Three files with blanks, as a file manager hands them over: OK copies each to its own name,
    // the path that follows each file and the suffix typed once for all; the batch window closes
    // itself once every copy has succeeded, and cmdform exits 0.
    void eachCopiesEveryFile()
    {
        const QString files = FDir->filePath("my files");
        QVERIFY(QDir().mkpath(files));
        QStringList arguments;
        for (const char* name : {"one a.txt", "two b.txt", "three c.txt"}) {
            const QString path = QDir(files).filePath(QString::fromUtf8(name));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name) > 0);
            arguments << path;
        }
        STEP(Launch("cp \"<Ip|&From|%1%>\" \"%1:dir%/%1:stem%<@Is|&Suffix| copy>%1:ext%\"", arguments, {"--each"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key ctrl+a"));
        STEP(Do("type -new"));
        STEP(Do("key Return"));
        STEP(Finish(0));
        for (const char* name : {"one a", "two b", "three c"}) {
            QFile copy(QDir(files).filePath(QString::fromUtf8(name) + "-new.txt"));
            QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
            QCOMPARE(copy.readAll(), QByteArray(name) + ".txt");
        }
        QCOMPARE(QDir(files).entryList(QDir::Files).size(), 6);
    }

    void outputWindowTakesTheDialogsPlace()
    {
        STEP(Launch("sh -c \"echo to-output; echo to-errors >&2; exit <@Is|Status|3>\"", {}, {"--show-output"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Return"));
        STEP(WaitForActive("sh \u2014 cmdform"));
        STEP(WaitForWindows(FDialogTitle, 0));
        STEP(EscapeUntilExit());
        STEP(Finish(3));
    }

    // Each run's window is numbered; the newest run's status is cmdform's.
    void shiftEnterGivesEachRunAWindow()
    {
        STEP(Launch("sh -c \"echo run; exit <@Is|Status|4>\"", {}, {"-o"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key shift+Return"));
        STEP(WaitForWindows("sh (1) \u2014 cmdform", 1));
        STEP(Tool(QStringLiteral("xdotool"),
                  {"search", "--all", "--pid", QString::number(FCmdform->Pid()), "--name",
                   QStringLiteral("^%1$").arg(QString::fromUtf8(FDialogTitle)), "windowactivate", "--sync"})
                 .has_value());
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key shift+Return"));
        STEP(WaitForWindows("sh (2) \u2014 cmdform", 1));
        STEP(WaitForWindows(FDialogTitle, 1));
        STEP(EscapeUntilExit());
        STEP(Finish(4));
    }

    // The command runs on a terminal: a prompt is answered on the window's input line, which
    // has the keys once the window opens, and Ctrl+C there interrupts, as in a terminal.
    void promptAnsweredAndInterruptedWithTheKeys()
    {
        STEP(Launch("sh -c \"read x; test $x = <@Is|Answer|yes> || exit 9; exec sleep 30\"", {}, {"--show-output"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Return"));
        STEP(WaitForActive("sh \u2014 cmdform"));
        STEP(Do("type yes"));
        STEP(Do("key Return"));
        QTest::qWait(300);
        STEP(Do("key ctrl+c"));
        STEP(EscapeUntilExit());
        STEP(Finish(128 + 2));
    }

    // pv draws its bar only on a terminal: its percentage reaches the launcher entry's progress
    // (the D-Bus signal docks read), shown while it runs and hidden once it has ended.
    void progressOfAProgramOnTheTerminal()
    {
        QTemporaryDir busDir;
        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile",
                                                  "--address=unix:path=" + busDir.filePath("bus"), "--print-address"});
        QVERIFY(bus.waitForReadyRead(kWaitMs));
        const QString address = QString::fromUtf8(bus.readLine().trimmed());
        QProcess monitor;
        monitor.start(QStringLiteral("dbus-monitor"),
                      {"--address", address, "type='signal',interface='com.canonical.Unity.LauncherEntry'"});
        QVERIFY(monitor.waitForStarted(kWaitMs));
        QTest::qWait(300);
        const auto stop = qScopeGuard([&] {
            monitor.kill();
            monitor.waitForFinished();
            bus.kill();
            bus.waitForFinished();
        });
        FEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        STEP(Launch("sh -c \"head -c 6000000 /dev/zero | pv -s 6000000 -L 2000000 2<>>&1 <>>/dev/null\"", {},
                    {"--show-output"}));
        FEnvironment.remove("DBUS_SESSION_BUS_ADDRESS");
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Return"));
        STEP(WaitForActive("sh \u2014 cmdform"));
        QByteArray received;
        const QRegularExpression shown(
            QStringLiteral("\"progress\"\\s*variant\\s*double ([0-9.]+)\\s*\\)\\s*"
                           "dict entry\\(\\s*string \"progress-visible\"\\s*variant\\s*boolean true"));
        STEP(WaitUntil(QStringLiteral("progress between 0 and 1 on the launcher entry"), [&] {
            received += monitor.readAllStandardOutput();
            QRegularExpressionMatchIterator it = shown.globalMatch(QString::fromUtf8(received));
            while (it.hasNext()) {
                const double progress = it.next().captured(1).toDouble();
                if (progress > 0 && progress < 1)
                    return true;
            }
            return false;
        }));
        STEP(WaitUntil(QStringLiteral("the progress hidden once pv has ended"), [&] {
            received += monitor.readAllStandardOutput();
            return received.contains("\"application://cmdform.desktop\"")
                   && QString::fromUtf8(received).contains(
                       QRegularExpression(QStringLiteral("\"progress-visible\"\\s*variant\\s*boolean false")));
        }));
        STEP(EscapeUntilExit());
        STEP(Finish(0));
    }

    // Closing the window of a command that runs asks; the default answer stops it, with SIGINT
    // first, as Ctrl+C in a terminal.
    void closingWhileRunningOffersToStop()
    {
        STEP(Launch("sh -c \"echo started; exec sleep 30\"", {}, {"--show-output"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Return"));
        STEP(WaitForActive("sh \u2014 cmdform"));
        STEP(Do("key alt+F4"));
        STEP(WaitForBox("sh \u2014 cmdform"));
        STEP(Do("key Return"));
        STEP(Finish(128 + 2));
    }

    // The dialog stays on top of every other window; a window that Shift+OK opens beside it is
    // never under it: it opens above it and stays there when the dialog is activated. Once the
    // dialog has closed the window stands on its own, owned by nothing and shown in the task bar.
    // The suite runs this under openbox; CTest runs it again under xfwm4, metacity and icewm.
    void outputWindowStaysAboveTheDialog()
    {
        STEP(Launch("sh -c \"echo started; exec sleep 30\" %1%", {"/home/me/Videos/holiday.mp4"}, {"--show-output"}));
        TWindow dialog;
        STEP(ActivateOnceShown(FDialogTitle, &dialog));
        STEP(Do("key shift+Return"));
        const QByteArray title = "sh holiday.mp4 (1) \u2014 cmdform";
        TWindow output;
        STEP(WaitForActive(title, &output));
        STEP(StackedAbove(output.Id, dialog.Id));

        STEP(ActivateOnceShown(FDialogTitle, &dialog));
        STEP(StackedAbove(output.Id, dialog.Id));

        STEP(Do("key Escape"));
        STEP(WaitForWindows(FDialogTitle, 0));
        STEP(WaitUntil(QStringLiteral("the output window on its own"), [&] {
            const QList<TWindow> windows = CmdformWindows();
            if (windows.size() != 1 || windows[0].Title != title)
                return Fail(QStringLiteral("%1 window(s) of cmdform").arg(windows.size()));
            output = windows[0];
            return (output.TransientFor == 0 && !output.States.contains("_NET_WM_STATE_SKIP_TASKBAR"))
                   || Fail(QStringLiteral("owned by %1, state %2")
                               .arg(Hex(output.TransientFor), QString::fromLatin1(output.States.join(' '))));
        }));
        STEP(ActivateOnceShown(title, &output));
        STEP(Do("key alt+s"));
        STEP(EscapeUntilExit());
        STEP(Finish(128 + 2));
    }

    // --- --show-errors ------------------------------------------------------------------------------

    // OK closes the dialog and the command runs without a window. One that fails gets a window
    // once it has ended, which has the keys; Enter or Escape closes it, and cmdform exits with the
    // run's status. One that succeeds leaves no window (cmdform, waiting for a window to close,
    // would not exit), and cmdform exits 0 once it has ended.
    void showErrorsShowsOnlyAFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("closingKey"); // empty: no window
        QTest::newRow("fails: Enter closes its window") << 3 << "Return";
        QTest::newRow("fails: Escape closes its window") << 3 << "Escape";
        QTest::newRow("succeeds: no window") << 0 << "";
    }

    void showErrorsShowsOnlyAFailure()
    {
        QFETCH(int, status);
        QFETCH(QString, closingKey);
        STEP(Launch("sh -c \"sleep 0.3; echo why <>>&2; exit <@Is|Status|" + QByteArray::number(status) + ">\"", {},
                    {"--show-errors"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Return"));
        STEP(WaitForWindows(FDialogTitle, 0));
        if (!closingKey.isEmpty()) {
            STEP(WaitForActive("sh \u2014 cmdform"));
            STEP(Do("key " + closingKey));
        }
        STEP(Finish(status));
    }

    // cmdform sent SIGTERM or SIGHUP while a watched command runs ends at once, with 128 + the
    // signal; the command runs on and writes all it has to its output and errors without SIGPIPE:
    // it records the status of those writes, which SIGPIPE would make 141.
    void endSignalLeavesTheCommandRunning_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("signal");
        QTest::newRow("--show-errors, SIGTERM") << "--show-errors" << int(SIGTERM);
        QTest::newRow("--show-output, SIGHUP") << "--show-output" << int(SIGHUP);
    }

    void endSignalLeavesTheCommandRunning()
    {
        QFETCH(QString, option);
        QFETCH(int, signal);
        const QString started = FDir->filePath("started");
        const QString written = FDir->filePath("written");
        STEP(Launch("sh -c \"echo <>> '%1%'; sleep 1; head -c 1048576 /dev/zero; a=$?;"
                    " head -c 1048576 /dev/zero <>>&2; echo $a $? <>> '%2%'\"",
                    {started, written}, {option}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key Return"));
        STEP(WaitUntil(QStringLiteral("the command to start"), [&] { return QFile::exists(started); }));
        QCOMPARE(::kill(pid_t(FCmdform->Pid()), signal), 0);
        STEP(Finish(128 + signal));
        STEP(WaitUntil(QStringLiteral("the command's last words"), [&] {
            QFile file(written);
            return file.open(QIODevice::ReadOnly) && file.readAll() == "0 0\n";
        }));
    }

    void errorBeforeTheDialog_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing template file")
            << QByteArray() << QStringList{"missing.cmdform"}
            << "Cannot open file \"%DIR%/missing.cmdform\". No such file or directory";
        QTest::newRow("unknown kind")
            << QByteArray("record <Iq|What>") << QStringList{"form.cmdform"}
            << "form.cmdform:1:10: definition 1 <Iq|What>: IqUnknown Command: \"Iq\" is no kind: I and one of s p c m "
               "x r t (\"@\" in front gives it the focus), or the number of an earlier definition";
        QTest::newRow("too few fields")
            << QByteArray("record <Is>") << QStringList{"form.cmdform"}
            << "form.cmdform:1:11: definition 1 <Is>: Is: needs at least 1 field after the kind field: a text field "
               "needs a caption: <Is|caption|initial text>";
    }

    // The box shows the error while cmdform waits; the dialog never appears; the status is 1.
    void errorBeforeTheDialog()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);

        if (!line.isNull())
            QVERIFY(!WriteTemplateFile(FDir->path(), line, "form.cmdform").isEmpty());
        STEP(StartCmdform(arguments));
        TWindow box;
        STEP(WaitForActive("cmdform", &box));
        QVERIFY(box.Types.startsWith("_NET_WM_WINDOW_TYPE_DIALOG"));
        const QList<TWindow> windows = CmdformWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0].Id, box.Id);
        STEP(Do("key Return"));
        STEP(Finish(1));

        const QString errors = QString::fromUtf8(FCmdform->Errors());
        message.replace("%DIR%", FDir->path());
        QVERIFY2(errors.contains("cmdform: " + message + '\n'), qPrintable(errors));
        QVERIFY(Runs().isEmpty());
    }

    // A template that is a FIFO nobody writes to kept cmdform waiting without a window: a box
    // says so after 5 s, while the wait goes on, and Escape there ends cmdform.
    void templateThatNeverComesCanBeGivenUp()
    {
        const QString fifo = FDir->filePath("later.cmdform");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        STEP(StartCmdform({fifo}));
        STEP(WaitForActive("cmdform"));
        STEP(Do("key Escape"));
        STEP(Finish(1));
        const QString errors = QString::fromUtf8(FCmdform->Errors());
        QVERIFY2(errors.startsWith("cmdform: waiting for " + fifo + " to be written\n"), qPrintable(errors));
        QVERIFY(Runs().isEmpty());
    }

    // Started from the desktop without a template file (standard error is no terminal here):
    // a box asks for one, the usage goes to standard error, and the status is 2.
    void noTemplateFileAsksForOneInABox()
    {
        STEP(StartCmdform({}));
        TWindow box;
        STEP(WaitForActive("cmdform", &box));
        QVERIFY(box.Types.startsWith("_NET_WM_WINDOW_TYPE_DIALOG"));
        STEP(Do("key Return"));
        STEP(Finish(2));
        const QByteArray errors = FCmdform->Errors();
        QVERIFY2(errors.startsWith("cmdform: no template file given\nUsage: cmdform "), errors.constData());
        QVERIFY(Runs().isEmpty());
    }

    // A program that cannot be started: the box names the failure, the dialog stays with its
    // values, and OK can be pressed again.
    void failedStartKeepsTheDialogAndItsValues()
    {
        STEP(Launch("cmdform-no-such-program <Is|&Word|hello>", {}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+w"));
        STEP(Do("type kept"));
        STEP(Do("key Return"));
        STEP(WaitForActive("cmdform"));
        QCOMPARE(CmdformWindows().size(), 2);
        STEP(Do("key Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        STEP(Do("box cmdform-no-such-program kept"));
        STEP(Do("key Return"));
        STEP(Do("box cmdform"));
        STEP(Do("key Escape"));
        STEP(Finish(0));
        QVERIFY(Runs().isEmpty());
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("reference");

        QTest::newRow("over a window in the middle") << QRect(300, 200, 500, 400);
        QTest::newRow("over a small window in the corner, beyond the screen's edge") << QRect(0, 0, 120, 60);
        QTest::newRow("over a window at the bottom right") << QRect(1000, 900, 200, 80);
        QTest::newRow("nothing in front: over the screen") << QRect();
    }

    // Left = (R.Left + R.Right - Width) / 2 and Top = (R.Top + R.Bottom - Height) / 2, frames included,
    // the right and bottom edges of R lying just outside it.
    void placement()
    {
        QFETCH(QRect, reference);

        std::optional<QRect> over = ScreenRect();
        QVERIFY(over);
        if (!reference.isNull()) {
            STEP(StartReferenceWindow(reference));
            TWindow window;
            STEP(WaitForActiveReference(&window));
            const std::optional<QRect> frame = FrameRect(window);
            QVERIFY(frame);
            over = frame;
        }
        STEP(Launch("record <Is|&Word|hello>", {}));
        TWindow dialog;
        STEP(WaitForActive(FDialogTitle, &dialog));
        const std::optional<QRect> frame = FrameRect(dialog);
        QVERIFY(frame);

        const int left = (over->left() + over->left() + over->width() - frame->width()) / 2;
        const int top = (over->top() + over->top() + over->height() - frame->height()) / 2;
        const QString where = QStringLiteral("frame at %1,%2, expected %3,%4 over %5,%6 %7x%8")
                                  .arg(frame->x())
                                  .arg(frame->y())
                                  .arg(left)
                                  .arg(top)
                                  .arg(over->x())
                                  .arg(over->y())
                                  .arg(over->width())
                                  .arg(over->height());
        QVERIFY2(qAbs(frame->x() - left) <= 1 && qAbs(frame->y() - top) <= 1, qPrintable(where));
        STEP(Do("key Escape"));
        STEP(Finish(0));
    }

    // The tar example with fifty long file names: the caption line that lists them is cut short
    // instead of widening the dialog, so its frame lies on the screen, and OK, clicked where it
    // shows, starts tar with every name.
    void manyLongFileNamesKeepTheDialogOnTheScreen()
    {
        QStringList files;
        for (int i = 1; i <= 50; ++i)
            files << QStringLiteral("project/source/module-directory/subfolder/file-number-%1.txt")
                         .arg(i, 2, 10, QChar('0'));
        QCOMPARE(files[0].size(), 60);
        QVERIFY(QFile::link(QStringLiteral(RECORDER_BINARY), FDir->filePath("bin/tar")));
        FDialogTitle = "tar";
        STEP(StartCmdform(QStringList{QStringLiteral(EXAMPLES_DIR "/tar.cmdform")} + files));
        TWindow dialog;
        STEP(WaitForActive(FDialogTitle, &dialog));
        const std::optional<QRect> frame = FrameRect(dialog);
        const std::optional<QRect> screen = ScreenRect();
        QVERIFY(frame && screen);
        QVERIFY2(screen->contains(*frame), qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                                                          .arg(frame->x())
                                                          .arg(frame->y())
                                                          .arg(frame->width())
                                                          .arg(frame->height())));
        STEP(Do("click ok"));
        STEP(Finish(0));

        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QByteArrayList expected{"-czf", files[0].toUtf8() + ".tar.gz", "--"};
        for (const QString& file : files)
            expected << file.toUtf8();
        QCOMPARE(runs[0].Args, expected);
    }

    void untrustedTemplateAsksBeforeItsFirstRun_data()
    {
        QTest::addColumn<QString>("folder"); // where the template lies, in the test's folder
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("steps");

        const QStringList asked{"key Return", "box Run this template's command?", "key Return",
                                "ask Run this template's command?", "key alt+r"};
        const QStringList runsAtOnce{"key Return"};
        QTest::newRow("downloaded, opened from the desktop: Enter cancels, Alt+R runs")
            << "Downloads" << false << QStringList{"--from-desktop"} << asked;
        QTest::newRow("made executable") << "Downloads" << true << QStringList{"--from-desktop"} << runsAtOnce;
        QTest::newRow("in the user's template folder")
            << "data/cmdform/templates" << false << QStringList{"--from-desktop"} << runsAtOnce;
        QTest::newRow("downloaded, from the command line") << "Downloads" << false << QStringList{} << runsAtOnce;
    }

    // A template opened from the desktop that is neither executable nor in the user's folders
    // asks before its command first runs, Cancel being what Enter presses; whatever was cancelled
    // never ran, so one run in all means the answer held.
    void untrustedTemplateAsksBeforeItsFirstRun()
    {
        QFETCH(QString, folder);
        QFETCH(bool, executable);
        QFETCH(QStringList, options);
        QFETCH(QStringList, steps);

        QVERIFY(QDir().mkpath(FDir->filePath(folder)));
        const QString file = WriteTemplateFile(FDir->filePath(folder), "record <@Is|&Word|hello>", "form.cmdform");
        if (executable)
            QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser));
        FDialogTitle = "form";
        STEP(StartCmdform(options + QStringList{file}));
        STEP(WaitForActive(FDialogTitle));
        for (const QString& step : steps)
            STEP(Do(step));
        STEP(Finish(0));
        QCOMPARE(ArgsOfRuns(), QList<QByteArrayList>{{"hello"}});
    }

    // The dialog in German (LANGUAGE=de, as a German desktop sets it): Cancel is "&Abbrechen", so
    // Alt+C does nothing, and the question before an untrusted run is titled and answered in German
    // ("&Ausführen": Alt+A). In English Alt+C would cancel and Alt+A would not run it: no run.
    void dialogInGerman()
    {
        FEnvironment.insert("LANGUAGE", "de");
        QVERIFY(QDir().mkpath(FDir->filePath("Downloads")));
        const QString file = WriteTemplateFile(FDir->filePath("Downloads"), "record <@Is|&Wort|hallo>", "form.cmdform");
        FDialogTitle = "form";
        STEP(StartCmdform({"--from-desktop", file}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+c"));
        STEP(Do("key Return"));
        STEP(Do("ask Den Befehl dieser Vorlage ausführen?"));
        STEP(Do("key alt+a"));
        STEP(Finish(0));
        QCOMPARE(ArgsOfRuns(), QList<QByteArrayList>{{"hallo"}});
    }

    // A tool window that stays on top: what it asks for, and what the window manager makes of it
    // once another window is put in front.
    void staysOnTopAsAToolWindow()
    {
        STEP(Launch("record <Is|&Word|hello>", {}));
        TWindow dialog;
        STEP(WaitForActive(FDialogTitle, &dialog));
        QCOMPARE(dialog.Types.value(0), QByteArray("_NET_WM_WINDOW_TYPE_UTILITY"));
        QVERIFY2(dialog.States.contains("_NET_WM_STATE_ABOVE"), dialog.States.join(' ').constData());
        // The frame is asked for a close box, and for neither minimise nor maximise (openbox
        // keeps those two for a utility window whatever it is asked).
        QVERIFY2(dialog.Actions.contains("_NET_WM_ACTION_CLOSE"), dialog.Actions.join(' ').constData());
        QCOMPARE(dialog.Motif.size(), 5);
        enum : quint32 { kFunctionsGiven = 1, kDecorationsGiven = 2 };
        enum : quint32 { kResize = 2, kMove = 4, kClose = 32 };                             // functions
        enum : quint32 { kAllDecorations = 1, kMinimizeButton = 32, kMaximizeButton = 64 }; // decorations
        const quint32 flags = dialog.Motif[0], functions = dialog.Motif[1], decorations = dialog.Motif[2];
        QCOMPARE(flags & (kFunctionsGiven | kDecorationsGiven), quint32(kFunctionsGiven | kDecorationsGiven));
        QCOMPARE(functions, quint32(kResize | kMove | kClose));
        QCOMPARE(decorations & (kAllDecorations | kMinimizeButton | kMaximizeButton), quint32(0));

        STEP(StartReferenceWindow(QRect(100, 100, 900, 700)));
        STEP(PutReferenceInFront());
        TWindow reference;
        STEP(WaitForActiveReference(&reference));
        const std::optional<TDesktop> desktop = Desktop();
        QVERIFY(desktop);
        QVERIFY2(desktop->Clients.indexOf(dialog.Id) > desktop->Clients.indexOf(reference.Id),
                 "the dialog went below the window in front");
    }

    void pathCompletion_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");

        // Only the last part is typed: every list shown while typing it holds the entry taken.
        QTest::newRow("absolute path") << "%TREE%/" << "pro" << "%TREE%/projects";
        QTest::newRow("path relative to the current folder") << "" << "pro" << "projects";
        QTest::newRow("relative path inside a folder") << "projects/" << "dr" << "projects/drafts";
        QTest::newRow("after ./") << "./" << "pro" << "./projects";
        QTest::newRow("after ../") << "../tree/" << "pro" << "../tree/projects";
        QTest::newRow("inside a path with /../") << "photos/../projects/" << "dr" << "photos/../projects/drafts";
    }

    // The completion list opens while typing, Down and Return take its entry, Enter runs.
    void pathCompletion()
    {
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(QString, completed);

        const QString tree = FDir->filePath("tree");
        QVERIFY(QDir().mkpath(tree + "/projects/drafts") && QDir().mkpath(tree + "/photos"));
        initial.replace("%TREE%", tree);
        completed.replace("%TREE%", tree);
        STEP(Launch("record \"<@Ip|&Path|" + initial.toUtf8() + ">\"", {}, {}, "form.cmdform", tree));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key End"));
        STEP(Do("type " + typed));
        STEP(WaitForPopup());
        STEP(Do("key Down Return"));
        STEP(Do("key alt+Return"));
        STEP(Do("box record \"" + completed + '"'));
        STEP(Do("key Return"));
        STEP(Finish(0));

        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, QByteArrayList{completed.toUtf8()});
    }

    // F4 in a path field opens the desktop's file chooser in the field's folder, for a file whose
    // name may be new; what is chosen there comes back relative, as the field held it.
    void fileChooserFillsThePathField()
    {
        const QString tree = FDir->filePath("tree");
        QVERIFY(QDir().mkpath(tree + "/drafts"));
        QFile old(tree + "/drafts/old.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        STEP(Launch("record \"<@Ip|&Save as|drafts/old.txt>\"", {}, {}, "form.cmdform", tree));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key F4"));
        STEP(WaitForActive("Save as"));
        STEP(Do("key ctrl+a"));
        STEP(Do("type new.txt"));
        STEP(Do("key Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        STEP(Do("box record \"drafts/new.txt\""));
        STEP(Do("key Return"));
        STEP(Finish(0));

        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, QByteArrayList{"drafts/new.txt"});
    }

    // A field naming a file can still get a folder: the arrow of its "…" button offers both kinds,
    // and the chooser opened for a folder takes the one it shows on Enter.
    void fileChooserGivesAFolderToAFieldNamingAFile()
    {
        const QString tree = FDir->filePath("tree");
        QVERIFY(QDir().mkpath(tree + "/drafts"));
        QFile old(tree + "/drafts/old.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        STEP(Launch("record \"<@Ip|&Save as|drafts/old.txt>\"", {}, {}, "form.cmdform", tree));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("click arrow"));
        STEP(WaitForPopup());
        STEP(Do("key o"));
        STEP(WaitForActive("Save as"));
        STEP(Do("key Return"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key alt+Return"));
        STEP(Do("box record \"drafts\""));
        STEP(Do("key Return"));
        STEP(Finish(0));
        QCOMPARE(ArgsOfRuns(), QList<QByteArrayList>({{"drafts"}}));
    }

    // With an output window open, closing the chooser gave the keys to that window, where Enter
    // did nothing; they go back to the field the chooser was opened from.
    void fileChooserGivesTheKeysBackToItsField()
    {
        STEP(Launch("record \"<@Ip|&Path|x>\"", {}, {"--show-output"}));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key shift+Return"));
        STEP(WaitUntil(QStringLiteral("an output window"), [&] { return CmdformWindows().size() == 2; }));
        STEP(Tool(QStringLiteral("xdotool"),
                  {"search", "--all", "--pid", QString::number(FCmdform->Pid()), "--name",
                   QStringLiteral("^%1$").arg(QString::fromUtf8(FDialogTitle)), "windowactivate", "--sync"})
                 .has_value());
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key F4"));
        STEP(WaitForActive("Path"));
        STEP(Do("key Escape"));
        STEP(WaitForActive(FDialogTitle));
        STEP(Do("key End"));
        STEP(Do("type y"));
        STEP(Do("key Return"));
        STEP(Do("runs 2"));
        STEP(EscapeUntilExit());
        STEP(Finish(0));
        QCOMPARE(ArgsOfRuns(), QList<QByteArrayList>({{"x"}, {"xy"}}));
    }

    // Japanese in the template's name, its captions and values, and a parameter, under a UTF-8 locale.
    void japaneseReachesTheDialogAndTheCommand()
    {
        const QByteArray line = "<It|説明>record \"<@Is|&語句|%1%>\" \"<Is|&日本語|日本語の値>\"";
        STEP(Launch(line, {QStringLiteral("検索 語")}, {}, QStringLiteral("検索.cmdform")));
        STEP(WaitForActive("検索"));
        STEP(Do("key alt+Return"));
        STEP(Do(QStringLiteral("box record \"検索 語\" \"日本語の値\"")));
        STEP(Do("key Return"));
        STEP(Finish(0));

        const QList<TRun> runs = Runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].Args, QByteArrayList({"検索 語", "日本語の値"}));
        QCOMPARE(runs[0].Variable("1"), QByteArray("検索 語"));
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
