/*
 * Builds the desktop's set of form services, one concrete implementation for each slot, taking
 * over the environment it is given.
 */
#include "app/FormServices.h"

#include "app/WaitingNotice.h"
#include "platform/DesktopFileChooser.h"
#include "platform/DesktopLauncher.h"
#include "platform/X11DesktopWindows.h"

TFormServices DesktopServices(std::unique_ptr<TEnvironment> environment)
{
    // Rememberer is not set here and stays null.
    TFormServices services;
    services.KeyState = std::make_unique<TApplicationKeyState>();
    services.DesktopWindows = std::make_unique<TX11DesktopWindows>();
    services.Launcher = std::make_unique<TDesktopLauncher>();
    services.MessageBoxes = std::make_unique<TQtMessageBoxes>();
    services.Environment = std::move(environment);
    services.FileChooser = std::make_unique<TDesktopFileChooser>();
    // The waiting notice is given the message boxes' raw pointer, so MessageBoxes must be created
    // before this line.
    services.FileReader = std::make_unique<TLinuxFileReader>(
        TemplateLineLimit(), std::make_unique<TWaitingNotice>(services.MessageBoxes.get()));
    services.Locale = std::make_unique<TLinuxLocale>();
    return services;
}
