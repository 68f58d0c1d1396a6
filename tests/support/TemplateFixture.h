#pragma once
// Loads a template line into a fresh dialog, for tests that look at the dialog or its command.

#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/BuildDialog.h"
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
    /// keys and windows are the real ones; launches, boxes and file choosers are recorded; the
    /// template's variables come from environment, and its bytes are in charset, named as iconv
    /// names it. With a rememberer, the values it remembered are shown once the template is loaded.
    /// With a chooser, path rows open it instead of the recording one (FileChooser is null then).
    /// okAction: what OK does, as --print and --show-output choose it.
    explicit TTemplateFixture(const QByteArray& line, const QString& name = "t.cmdform",
                              std::unique_ptr<TEnvironment> environment = EnvironmentWith({}),
                              const char* charset = "UTF-8", std::unique_ptr<TRememberer> rememberer = nullptr,
                              std::unique_ptr<TFileChooser> chooser = nullptr,
                              TMainForm::TOKAction okAction = TMainForm::TOKAction::Launch)
    {
        const QString path = WriteTemplateFile(FDir.path(), line, name);
        TFakeServices fakes = MakeFakeServices(std::move(environment));
        fakes.Services.KeyState = std::make_unique<TApplicationKeyState>();
        fakes.Services.DesktopWindows = std::make_unique<TX11DesktopWindows>();
        fakes.Services.Locale = std::make_unique<TCharsetLocale>(charset);
        fakes.Services.Rememberer = std::move(rememberer);
        Launcher = fakes.Launcher;
        Boxes = fakes.Boxes;
        FileChooser = fakes.FileChooser;
        if (chooser) {
            fakes.Services.FileChooser = std::move(chooser);
            FileChooser = nullptr;
        }
        Form = std::make_unique<TMainForm>(std::move(fakes.Services), okAction);
        BuildDialog(Form.get(), {path.toStdString()});
    }
    /// The same with the process's variables left out and the rememberer given.
    TTemplateFixture(const QByteArray& line, const QString& name, std::unique_ptr<TRememberer> rememberer,
                     TMainForm::TOKAction okAction = TMainForm::TOKAction::Launch)
        : TTemplateFixture(line, name, EnvironmentWith({}), "UTF-8", std::move(rememberer), nullptr, okAction)
    {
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
    TFakeFileChooser* FileChooser = nullptr;
};
