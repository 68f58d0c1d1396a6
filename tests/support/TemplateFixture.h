#pragma once
// Loads a template line into a fresh dialog, for tests that look at the dialog or its command.

#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/MainForm.h"
#include "inputs/StringFactory.h"
#include "platform/X11DesktopWindows.h"

#include <QLayout>
#include <QTemporaryDir>

#include <memory>

class TTemplateFixture {
public:
    /// Writes line to a template file and loads it; LoadTemplate's exceptions pass through. The
    /// keys and windows are the real ones; launches and boxes are recorded. With a memory, the
    /// values it kept are shown once the template is loaded.
    explicit TTemplateFixture(const QByteArray& line, const QString& name = "t.cmdform",
                              std::unique_ptr<TValueMemory> memory = nullptr)
    {
        const QString path = WriteTemplateFile(FDir.path(), line, name);
        TFakeServices fakes = MakeFakeServices();
        fakes.Services.KeyState = std::make_unique<TApplicationKeyState>();
        fakes.Services.DesktopWindows = std::make_unique<TX11DesktopWindows>();
        fakes.Services.Memory = std::move(memory);
        Launcher = fakes.Launcher;
        Boxes = fakes.Boxes;
        Form = std::make_unique<TMainForm>(std::move(fakes.Services));
        auto factory = std::make_unique<TStringFactory>(Form.get(), Form->RowArea());
        TStringFactory* loading = factory.get();
        Form->SetFactory(std::move(factory));
        loading->LoadTemplate(path.toStdString());
        Form->RecallValues();
        Form->ChainTabOrder();
    }

    TStringFactory& Factory() { return *Form->Factory(); }
    QByteArray Command() { return QByteArray::fromStdString(Factory().MakeString()); }
    /// The row widget of the k-th new input (0-based), in the order the rows stack.
    QWidget* Row(int k) const
    {
        QLayoutItem* item = Form->RowArea()->layout()->itemAt(k);
        return item ? item->widget() : nullptr;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TMainForm> Form;
    TRecordingLauncher* Launcher = nullptr;
    TRecordingBoxes* Boxes = nullptr;
};
