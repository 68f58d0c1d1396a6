#pragma once
// TFormServices: the system services the dialog uses, handed to TMainForm's constructor: the
// real set from DesktopServices at start-up, stand-ins in tests.

#include "app/MessageBoxes.h"
#include "app/Rememberer.h"
#include "core/Environment.h"
#include "core/Launcher.h"
#include "platform/DesktopWindows.h"
#include "platform/FileChooser.h"
#include "platform/FileReader.h"
#include "platform/KeyState.h"
#include "platform/Locale.h"

#include <memory>

struct TFormServices {
    std::unique_ptr<TKeyState> KeyState;
    std::unique_ptr<TDesktopWindows> DesktopWindows;
    std::unique_ptr<TLauncher> Launcher;
    std::unique_ptr<TMessageBoxes> MessageBoxes;
    /// What the template's %NAME% references see and what a started program inherits.
    std::unique_ptr<TEnvironment> Environment;
    /// What a path row's button opens.
    std::unique_ptr<TFileChooser> FileChooser;
    /// What the template is read through and what its bytes mean.
    std::unique_ptr<TFileReader> FileReader;
    std::unique_ptr<TLocale> Locale;
    /// Remembers the values of each OK for the next opening; none unless the user asked for it.
    std::unique_ptr<TRememberer> Rememberer;
};

/// The desktop's own services, with the environment given (the parameters published over it).
TFormServices DesktopServices(std::unique_ptr<TEnvironment> environment);
