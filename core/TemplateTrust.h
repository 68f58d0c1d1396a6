#pragma once
// The trust rule for a template opened from the desktop: a template that the user made executable,
// or keeps in a folder where templates are put on purpose, runs without being questioned.

#include "core/ExpandEnvironment.h"

#include <string>
#include <vector>

/// What the rule looks at in a template file.
struct TTemplatePlace {
    /// The folder the template lies in, absolute, with symbolic links and ".." resolved; empty
    /// when it could not be found.
    std::string Folder;
    /// The user may execute the file (chmod +x).
    bool Executable = false;
};

/// The folders where templates are put on purpose, absolute but not yet resolved: the user's
/// template folder ($XDG_DATA_HOME/cmdform/templates), the user's configuration folder
/// ($XDG_CONFIG_HOME/cmdform), and cmdform/ under each absolute folder of $XDG_DATA_DIRS
/// (/usr/local/share and /usr/share when unset), where packages install theirs.
std::vector<std::string> TrustedTemplateFolders(const TVariableLookup& variables);

/// The folders that hold templates by name (`cmdform grep`), searched in this order: the user's
/// ($XDG_DATA_HOME/cmdform/templates), then cmdform/templates under each absolute folder of
/// $XDG_DATA_DIRS (/usr/local/share and /usr/share when unset).
std::vector<std::string> TemplateFolders(const TVariableLookup& variables);

/// Whether path is folder or lies below it, whole components compared: "/a/bc" is not below
/// "/a/b". Both are absolute and resolved; a trailing slash on either is ignored, and an empty
/// folder holds nothing.
bool LiesInFolder(const std::string& path, const std::string& folder);

/// A template is trusted when it is executable, or when its folder is one of the trusted folders
/// (resolved as place.Folder is) or lies below one.
bool IsTrustedTemplate(const TTemplatePlace& place, const std::vector<std::string>& trustedFolders);
