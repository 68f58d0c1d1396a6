#include "core/BaseFolder.h"

std::string XdgBaseFolder(const TVariableLookup& variables, const std::string& variable,
                          const std::string& underHome)
{
    const std::optional<std::string> folder = variables(variable);
    if (folder && folder->starts_with('/'))
        return *folder;
    const std::optional<std::string> home = variables("HOME");
    return (home ? *home : std::string()) + "/" + underHome;
}
