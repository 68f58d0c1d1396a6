/*
 * Expands a leading "~" or "~/" against the given home folder by plain string work, with no lookup
 * of users.
 */
#include "core/HomeFolder.h"

std::string WithHomeFolder(const std::string& path, const std::string& home)
{
    if (home.empty() || path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/'))
        return path;
    std::string folder = home;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // A lone "~" gives the trimmed home as it is, even when that home is "/".
    if (path.size() == 1)
        return folder;
    if (folder == "/")
        folder.clear(); // "~/x" under the root is "/x"
    return folder + path.substr(1);
}
