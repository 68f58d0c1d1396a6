#pragma once
// XdgBaseFolder: where a base folder of the desktop's folder rules lies for this user.

#include "core/ExpandEnvironment.h"

#include <optional>
#include <string>

/// The folder the variable names when it holds an absolute path (a relative one is to be ignored),
/// otherwise the fallback under the home folder ("~/.config" for XDG_CONFIG_HOME). None without
/// a home folder (HOME unset or not an absolute path): "/.config" would be nobody's folder.
std::optional<std::string> XdgBaseFolder(const TVariableLookup& variables, const std::string& variable,
                                         const std::string& underHome);
