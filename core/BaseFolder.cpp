/*
 * Returns the variable's value when it is an absolute path, otherwise the home folder joined with
 * underHome.
 */
#include "core/BaseFolder.h"

std::optional<std::string> XdgBaseFolder(const TVariableLookup& variables, const std::string& variable,
                                         const std::string& underHome)
{
    std::optional<std::string> folder = variables(variable);
    if (folder && folder->starts_with('/'))
        return folder;
    const std::optional<std::string> home = variables("HOME");
    if (!home || !home->starts_with('/'))
        return std::nullopt;
    // A slash is added only when HOME lacks one: "/home/u" and ".config" give "/home/u/.config".
    return *home + (home->ends_with('/') ? "" : "/") + underHome;
}
