#pragma once
// The window system the dialog asks Qt for: on a Wayland desktop that also serves X11 clients,
// X11, where the dialog can be placed over the window in front and kept on top.

#include "core/ExpandEnvironment.h"

#include <functional>
#include <string>

/// Whether an X server accepts connections on the display named.
using TDisplayProbe = std::function<bool(const std::string& display)>;

/// The platform for QApplication's -platform option, or an empty string to leave Qt its own
/// choice. X11 is chosen when WAYLAND_DISPLAY and DISPLAY are set, the X display answers, and the
/// user has not named a platform in QT_QPA_PLATFORM. The display is probed only then.
std::string ChoosePlatform(const TVariableLookup& variable, const TDisplayProbe& reachable);
