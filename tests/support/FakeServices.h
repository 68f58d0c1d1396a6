#pragma once
// Stand-ins for the services a TMainForm is built with: the test hands TFakeServices::Services to
// the form and keeps the pointers to say what the services answer and to read what they saw.

#include "EnvironmentWith.h"

#include "app/FormServices.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TFakeKeyState : public TKeyState {
public:
    Qt::KeyboardModifiers Modifiers() const override { return Held; }
    Qt::KeyboardModifiers Held;
};

class TFakeDesktopWindows : public TDesktopWindows {
public:
    QRect ForegroundRect() override { return Foreground; }
    QMargins FrameExtents(QWidget*) override { return Frame; }
    QRect Foreground = QRect(0, 0, 800, 600);
    QMargins Frame;
};

/// Records what would be started, as "program|parameters", instead of starting it, and fails
/// with Failure when that is set.
class TRecordingLauncher : public TLauncher {
public:
    std::optional<std::string> Open(const std::string& programPart, const std::string& parameterPart,
                                    const TEnvironment&) override
    {
        Launches << QString::fromLocal8Bit(programPart + "|" + parameterPart);
        if (WhileOpening)
            WhileOpening();
        return Failure;
    }
    QStringList Launches;
    std::optional<std::string> Failure;
    /// Called during each launch, to look at the dialog while it runs.
    std::function<void()> WhileOpening;
};

/// A box the form asked for; it is answered at once, as if the user pressed OK.
struct TShownBox {
    enum TKind { Error, CommandLine };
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
    QList<TShownBox> Shown;
};

struct TFakeServices {
    TFormServices Services;
    TFakeKeyState* Keys;
    TFakeDesktopWindows* Desktop;
    TRecordingLauncher* Launcher;
    TRecordingBoxes* Boxes;
    TEnvironment* Environment;
};

/// Every service a stand-in; the environment is the process's unless one is given.
inline TFakeServices MakeFakeServices(std::unique_ptr<TEnvironment> environment = EnvironmentWith({}))
{
    TFakeServices fakes;
    auto keys = std::make_unique<TFakeKeyState>();
    auto desktop = std::make_unique<TFakeDesktopWindows>();
    auto launcher = std::make_unique<TRecordingLauncher>();
    auto boxes = std::make_unique<TRecordingBoxes>();
    fakes.Keys = keys.get();
    fakes.Desktop = desktop.get();
    fakes.Launcher = launcher.get();
    fakes.Boxes = boxes.get();
    fakes.Environment = environment.get();
    fakes.Services = TFormServices{std::move(keys), std::move(desktop), std::move(launcher), std::move(boxes),
                                   std::move(environment), nullptr};
    return fakes;
}
