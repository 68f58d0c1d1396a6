#pragma once
// Loads a template line into a fresh dialog, for tests that look at the dialog or its command.

#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/MainForm.h"
#include "core/Environment.h"
#include "inputs/StringFactory.h"
#include "platform/X11DesktopWindows.h"

#include <QLayout>
#include <QTemporaryDir>

#include <memory>

class TTemplateFixture {
public:
    /// Writes line to a template file and loads it; LoadTemplate's exceptions pass through. The
    /// keys and windows are the real ones; launches and boxes are recorded. With variables, the
    /// template's %NAME% references are looked up there, parameters included.
    explicit TTemplateFixture(const QByteArray& line, const QString& name = "t.cmdform",
                              const TEnvironment* variables = nullptr)
    {
        const QString path = WriteTemplateFile(FDir.path(), line, name);
        TFakeServices fakes = MakeFakeServices();
        fakes.Services.KeyState = std::make_unique<TApplicationKeyState>();
        fakes.Services.DesktopWindows = std::make_unique<TX11DesktopWindows>();
        Launcher = fakes.Launcher;
        Boxes = fakes.Boxes;
        Form = std::make_unique<TMainForm>(std::move(fakes.Services));
        auto factory = std::make_unique<TStringFactory>(Form.get(), Form->RowArea());
        TStringFactory* loading = factory.get();
        if (variables)
            loading->SetVariables([variables](const std::string& name) { return variables->Lookup(name); });
        Form->SetFactory(std::move(factory));
        loading->LoadTemplate(path.toStdString());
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
