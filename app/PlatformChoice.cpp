#include "app/PlatformChoice.h"

namespace {

// Qt ignores an empty QT_QPA_PLATFORM, and the display libraries an empty display name.
bool IsSet(const std::optional<std::string>& value)
{
    return value && !value->empty();
}

} // namespace

std::string ChoosePlatform(const TVariableLookup& variable, const TDisplayProbe& reachable)
{
    if (IsSet(variable("QT_QPA_PLATFORM")) || !IsSet(variable("WAYLAND_DISPLAY")))
        return {};
    // A Wayland compositor decides alone where a native window opens and does not keep it above
    // the others; through Xwayland the desktop honours the position and the above state the dialog
    // asks for. Should the X server go away before Qt connects, Qt falls back to Wayland.
    const std::optional<std::string> display = variable("DISPLAY");
    if (IsSet(display) && reachable(*display))
        return "xcb;wayland";
    return {};
}
