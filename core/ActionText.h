#pragma once
// The text of a file-manager action that opens a template's dialog with the selected files: one
// function per kind of file the managers read, each quoting the command as that manager splits it.

#include <string>
#include <vector>

/// What an action is made of, the same for every file manager.
struct TActionEntry {
    std::string Name;                  ///< the menu entry's text
    std::string Template;              ///< the template's absolute path
    std::vector<std::string> Options;  ///< cmdform's options before the template (--each, -e, ...)
    std::vector<std::string> Patterns; ///< file-name patterns ("*.jpg"); none: every file
    std::vector<std::string> Types;    ///< MIME types ("image/*"); none: every type
    bool Folders = false;              ///< offered on folders too
};

/// Why name cannot name an action (empty, a "/", a control character, "." or ".."); empty when it can.
std::string ActionNameRefusal(const std::string& name);
/// Why path cannot be written into an action's command (a "%", which some managers expand
/// whatever the quotes, or a control character); empty when it can.
std::string ActionTemplateRefusal(const std::string& path);

/// The file name, without its extension, of name's action where the manager names files itself:
/// "cmdform-" and name, every byte but letters, digits, "." and "-" written "_XX" (hex), so that
/// two names never share a file.
std::string ActionFileStem(const std::string& name);

/// The words the action runs: cmdform, the options, "--", the template; the files follow.
std::vector<std::string> ActionCommandWords(const TActionEntry& entry);

/// A shell script for Nautilus's scripts folder: it makes each name it is given absolute (Nautilus
/// passes them relative to the folder shown, which it starts the script in) and hands them to
/// cmdform as arguments, never through word splitting.
std::string NautilusScript(const TActionEntry& entry);

/// A .nemo_action file. Nemo filters by extension only, so a pattern must be "*" or "*.EXT";
/// another throws an Exception that names it.
std::string NemoAction(const TActionEntry& entry);

/// An action in the FileManager-Actions format (Type=Action with one profile), which Caja and
/// PCManFM-Qt read from file-manager/actions/.
std::string FileManagerAction(const TActionEntry& entry);

/// Thunar's <action> element for uca.xml, with uniqueId as its unique-id, ending in a line break.
std::string ThunarAction(const TActionEntry& entry, const std::string& uniqueId);

/// A Dolphin service menu (KonqPopupMenu/Plugin) with the one action.
std::string DolphinServiceMenu(const TActionEntry& entry);
