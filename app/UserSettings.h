#pragma once
// TUserSettings: the user's own settings file, $XDG_CONFIG_HOME/cmdform/cmdform.conf (INI).

#include "app/Options.h"
#include "core/ExpandEnvironment.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

struct TUserSettings {
    bool Remember = false;     ///< "remember": remember the values of each OK
    size_t HistoryLength = 10; ///< "history": values in a field's list; 0 remembers values, no lists
    /// "output": what OK does when no option says (never, errors, always).
    TOutputMode Output = TOutputMode::Never;
    /// "notify-after": a watched command that ran this long gets a desktop notice when it ends
    /// while no window of cmdform is active; 0 gives none.
    std::chrono::seconds NotifyAfter{10};
};

/// The settings file for the environment given: $XDG_CONFIG_HOME/cmdform/cmdform.conf, or
/// ~/.config/cmdform/cmdform.conf when that is unset or not absolute; none without a home folder.
std::optional<std::string> UserSettingsPath(const TVariableLookup& variables);

/// The settings in the file; the defaults when there is none (or no path). A setting that cannot
/// be read keeps its default and is reported through warn, one line each.
TUserSettings ReadUserSettings(const std::optional<std::string>& path,
                               const std::function<void(const std::string&)>& warn);
