#pragma once
// TLaunchingForm: a dialog built and shown as start-up builds it, with the real launcher, for
// tests that press OK and look at what was started.

#include "FakeServices.h"

#include "app/BuildDialog.h"
#include "app/MainForm.h"
#include "platform/DesktopLauncher.h"

#include <memory>
#include <string>
#include <vector>

struct TLaunchingForm {
    /// args[0] is the template file; environment is what the template and a started program see.
    /// The launcher starts programs and asks opener for anything else; the keys hold held, and
    /// the boxes are recorded. LoadTemplate's exceptions pass through.
    TLaunchingForm(const std::vector<std::string>& args, std::unique_ptr<TEnvironment> environment,
                   TDesktopLauncher::TOpener opener = {}, Qt::KeyboardModifiers held = {})
    {
        TFakeServices fakes = MakeFakeServices(std::move(environment));
        fakes.Services.Launcher = std::make_unique<TDesktopLauncher>(std::move(opener));
        fakes.Keys->Held = held;
        Boxes = fakes.Boxes;
        Form = std::make_unique<TMainForm>(std::move(fakes.Services));
        BuildDialog(Form.get(), args);
        Form->show();
    }

    std::unique_ptr<TMainForm> Form;
    TRecordingBoxes* Boxes = nullptr;
};
