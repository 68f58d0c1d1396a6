/*
 * Builds folder lists from XDG variables through the given lookup and decides whether a template's
 * folder lies inside one of them. Both lists start with the user's data folder and end with
 * folders derived from XDG_DATA_DIRS. The trusted list also puts the user's configuration folder
 * between the two. IsTrustedTemplate accepts an executable file outright, and otherwise tests its
 * folder against each trusted folder with LiesInFolder.
 */
#include "core/TemplateTrust.h"

#include "core/BaseFolder.h"

#include <algorithm>

namespace {

// The folders of a colon-separated list that are absolute; relative ones are to be ignored.
std::vector<std::string> AbsoluteFolders(const std::string& list)
{
    std::vector<std::string> folders;
    size_t start = 0;
    // The "<=" test reads the entry after the last colon. Empty and relative entries are dropped,
    // so ":rel:/usr/share" yields only "/usr/share".
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string folder = list.substr(start, end - start);
        if (folder.starts_with('/'))
            folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}

std::string WithoutTrailingSlashes(std::string path)
{
    // A lone "/" is kept so that the root is never reduced to an empty string.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Each absolute folder of $XDG_DATA_DIRS (its default when unset or empty) with tail after it.
std::vector<std::string> SystemDataFolders(const TVariableLookup& variables, const std::string& tail)
{
    std::vector<std::string> folders;
    const std::optional<std::string> dataDirs = variables("XDG_DATA_DIRS");
    // A set but empty XDG_DATA_DIRS is treated the same as an unset one.
    const std::string systemList = dataDirs && !dataDirs->empty() ? *dataDirs : "/usr/local/share/:/usr/share/";
    for (const std::string& folder : AbsoluteFolders(systemList)) {
        const std::string base = WithoutTrailingSlashes(folder);
        // The root maps to an empty base so the tail is not doubled: "/" with "/cmdform" gives
        // "/cmdform", not "//cmdform".
        folders.push_back((base == "/" ? std::string() : base) + tail);
    }
    return folders;
}

} // namespace

std::vector<std::string> TrustedTemplateFolders(const TVariableLookup& variables)
{
    // Without a home folder the user has no folders of their own to trust.
    std::vector<std::string> folders;
    // When XdgBaseFolder yields nothing, this folder is skipped and the list starts with whatever
    // follows.
    if (const std::optional<std::string> data = XdgBaseFolder(variables, "XDG_DATA_HOME", ".local/share"))
        folders.push_back(*data + "/cmdform/templates");
    if (const std::optional<std::string> config = XdgBaseFolder(variables, "XDG_CONFIG_HOME", ".config"))
        folders.push_back(*config + "/cmdform");
    const std::vector<std::string> system = SystemDataFolders(variables, "/cmdform");
    folders.insert(folders.end(), system.begin(), system.end());
    return folders;
}

std::vector<std::string> TemplateFolders(const TVariableLookup& variables)
{
    std::vector<std::string> folders;
    if (const std::optional<std::string> data = XdgBaseFolder(variables, "XDG_DATA_HOME", ".local/share"))
        folders.push_back(*data + "/cmdform/templates");
    const std::vector<std::string> system = SystemDataFolders(variables, "/cmdform/templates");
    folders.insert(folders.end(), system.begin(), system.end());
    return folders;
}

bool LiesInFolder(const std::string& path, const std::string& folder)
{
    if (folder.empty() || path.empty())
        return false;
    const std::string inner = WithoutTrailingSlashes(path);
    const std::string outer = WithoutTrailingSlashes(folder);
    // The root folder holds every absolute path.
    if (outer == "/")
        return inner.starts_with('/');
    // The added "/" makes the test compare whole components, and an exact match also counts as
    // lying in the folder.
    return inner == outer || inner.starts_with(outer + "/");
}

bool IsTrustedTemplate(const TTemplatePlace& place, const std::vector<std::string>& trustedFolders)
{
    // An executable file needs no folder check. An empty Folder matches nothing, because
    // LiesInFolder rejects an empty path.
    return place.Executable
           || std::any_of(trustedFolders.begin(), trustedFolders.end(),
                          [&](const std::string& folder) { return LiesInFolder(place.Folder, folder); });
}
