#pragma once
// TLauncherEntry: a command's progress on cmdform's entry in the task bar or dock, through the
// launcher-entry signal (com.canonical.Unity.LauncherEntry) that KDE's and GNOME's docks read.

#include <optional>

class TLauncherEntry {
public:
    /// The progress (0 to 100), or none to hide it. Sent when it changed by a whole percent or
    /// was shown or hidden; without a session bus nothing is sent and nothing fails.
    void Show(std::optional<double> percent);

private:
    std::optional<int> FShown; ///< the whole percent last sent; none: hidden
};
