#pragma once
// The record of the file-manager actions cmdform installed: which file each action's manager got,
// so that listing and removing them touch nothing else.

#include <string>
#include <vector>

/// One file an action wrote, or its entry in a file shared with the user's own (Thunar's uca.xml).
struct TInstalledFile {
    std::string Action;   ///< the action's name
    std::string Manager;  ///< nautilus, nemo, caja, thunar, dolphin or pcmanfm-qt
    std::string Path;     ///< the file written, absolute
    std::string Id;       ///< in a shared file, the unique id of cmdform's entry; else empty
    bool Created = false; ///< a shared file that cmdform created (and may remove when it holds nothing more)

    bool operator==(const TInstalledFile&) const = default;
};

/// The record's text: a first line naming it, then one line per file, its fields separated by
/// tabs, "\", tabs and line breaks in a field escaped.
std::string WriteActionManifest(const std::vector<TInstalledFile>& files);

/// The files of a record's text; a line that is not one (a damaged record) is skipped.
std::vector<TInstalledFile> ReadActionManifest(const std::string& text);
