#pragma once
// Stand-ins for the services a TMainForm is built with: the test hands TFakeServices::Services to
// the form and keeps the pointers to say what the services answer and to read what they saw.

#include "EnvironmentWith.h"

#include "app/FormServices.h"
#include "platform/ProcessEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TFakeKeyState : public TKeyState {
public:
    Qt::KeyboardModifiers Modifiers() const override { return Held; }
    Qt::KeyboardModifiers Held;
};

class TFakeDesktopWindows : public TDesktopWindows {
public:
    QRect ForegroundRect() override { return Foreground; }
    QMargins FrameExtents(QWidget*) override { return Frame; }
    /// Reports Set for a native event of the type "frame-extents-set", and nothing for others.
    std::optional<QMargins> FrameExtentsSet(QWidget*, const QByteArray& eventType, void*) override
    {
        return eventType == "frame-extents-set" ? Set : std::nullopt;
    }
    QRect Foreground = QRect(0, 0, 800, 600);
    QMargins Frame;
    std::optional<QMargins> Set;
};

/// Records what would be started, as "program|arguments", instead of starting it, and fails
/// with Failure when that is set. The arguments are written as a command line writes them,
/// blanks between, each quoted that needs it ("a b", "", a"b as "a""b"), so that the record
/// shows where each one ends.
class TRecordingLauncher : public TLauncher {
public:
    std::optional<std::string> Open(const std::string& program, const std::vector<std::string>& arguments,
                                    const TEnvironment&) override
    {
        std::string written;
        for (const std::string& argument : arguments)
            written += (written.empty() ? "" : " ") + Written(argument);
        Launches << QString::fromLocal8Bit(program + "|" + written);
        if (WhileOpening)
            WhileOpening();
        return Failure;
    }
    QStringList Launches;
    std::optional<std::string> Failure;
    /// Called during each launch, to look at the dialog while it runs.
    std::function<void()> WhileOpening;

private:
    static std::string Written(const std::string& argument)
    {
        if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
            return argument;
        std::string quoted = "\"";
        for (char c : argument)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }
};

/// A box the form asked for; it is answered at once, as if the user pressed OK (or, for the
/// question before an untrusted template runs, the answer the test chose).
struct TShownBox {
    enum TKind { Error, CommandLine, RunQuestion, Waiting };
    TKind Kind;
    QString Text;
    QWidget* Parent;
};

class TRecordingBoxes : public TMessageBoxes {
public:
    void ShowError(const std::string& message, QWidget* parent) override
    {
        Shown << TShownBox{TShownBox::Error, QString::fromLocal8Bit(message), parent};
    }
    void ShowCommandLine(const std::string& command, QWidget* parent) override
    {
        Shown << TShownBox{TShownBox::CommandLine, QString::fromLocal8Bit(command), parent};
    }
    bool AskToRun(const std::string& command, QWidget* parent) override
    {
        Shown << TShownBox{TShownBox::RunQuestion, QString::fromLocal8Bit(command), parent};
        return RunAnswer;
    }
    /// Recorded, and cancelled at once when CancelWaiting is set.
    std::unique_ptr<TWaitingBox> ShowWaiting(const std::string& message) override
    {
        Shown << TShownBox{TShownBox::Waiting, QString::fromLocal8Bit(message), nullptr};
        struct TBox : TWaitingBox {
            bool Cancel;
            explicit TBox(bool cancel) : Cancel(cancel) {}
            bool Cancelled() const override { return Cancel; }
        };
        return std::make_unique<TBox>(CancelWaiting);
    }
    QList<TShownBox> Shown;
    /// What the question before an untrusted template runs is answered with: Run or Cancel.
    bool RunAnswer = false;
    bool CancelWaiting = false;
};

/// Answers every chooser with Answer at once, as if the user picked it (or cancelled, when it is
/// empty), and records what was asked.
class TFakeFileChooser : public TFileChooser {
public:
    std::optional<QString> Choose(const TFileChoice& choice, QWidget* parent) override
    {
        Asked << choice;
        Parents << parent;
        if (WhileOpen)
            WhileOpen();
        return Answer;
    }
    QList<TFileChoice> Asked;
    QList<QWidget*> Parents;
    std::optional<QString> Answer;
    /// Called while the chooser is "open", to do what the desktop may do meanwhile.
    std::function<void()> WhileOpen;
};

/// The variables a process was started with, given as "NAME=value" entries.
class TFakeProcessEnvironment : public TProcessEnvironment {
public:
    explicit TFakeProcessEnvironment(std::vector<std::string> entries) : FEntries(std::move(entries)) {}
    std::optional<std::string> GetEnvironmentVariable(const std::string& name) const override
    {
        for (const std::string& entry : FEntries) {
            if (entry.starts_with(name + "="))
                return entry.substr(name.size() + 1);
        }
        return std::nullopt;
    }
    std::vector<std::string> Entries() const override { return FEntries; }

private:
    std::vector<std::string> FEntries;
};

struct TFakeServices {
    TFormServices Services;
    TFakeKeyState* Keys;
    TFakeDesktopWindows* Desktop;
    TRecordingLauncher* Launcher;
    TRecordingBoxes* Boxes;
    TEnvironment* Environment;
    TFakeFileChooser* FileChooser;
};

/// Every service a stand-in; the environment is the process's unless one is given. Templates are
/// read from the file system, as UTF-8.
inline TFakeServices MakeFakeServices(std::unique_ptr<TEnvironment> environment = EnvironmentWith({}))
{
    TFakeServices fakes;
    auto keys = std::make_unique<TFakeKeyState>();
    auto desktop = std::make_unique<TFakeDesktopWindows>();
    auto launcher = std::make_unique<TRecordingLauncher>();
    auto boxes = std::make_unique<TRecordingBoxes>();
    auto chooser = std::make_unique<TFakeFileChooser>();
    fakes.Keys = keys.get();
    fakes.Desktop = desktop.get();
    fakes.Launcher = launcher.get();
    fakes.Boxes = boxes.get();
    fakes.Environment = environment.get();
    fakes.FileChooser = chooser.get();
    fakes.Services = TFormServices{std::move(keys),
                                   std::move(desktop),
                                   std::move(launcher),
                                   std::move(boxes),
                                   std::move(environment),
                                   std::move(chooser),
                                   std::make_unique<TLinuxFileReader>(TemplateLineLimit()),
                                   std::make_unique<TCharsetLocale>("UTF-8"),
                                   nullptr};
    return fakes;
}
