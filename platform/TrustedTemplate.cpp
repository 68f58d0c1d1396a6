#include "platform/TrustedTemplate.h"

#include "core/TemplateTrust.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder with every link and "." or ".." resolved; empty when it cannot be.
std::string ResolvedFolder(const std::string& folder)
{
    char resolved[PATH_MAX];
    return ::realpath(folder.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A regular file that this user may execute; access() also says no on a file system mounted
// noexec, where chmod +x would not make it a program either.
bool IsExecutableFile(const std::string& path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

bool TemplateIsTrusted(const std::string& path, const TVariableLookup& variables)
{
    const TTemplatePlace place{ResolvedFolder(FolderOf(path)), IsExecutableFile(path)};
    std::vector<std::string> trusted;
    for (const std::string& folder : TrustedTemplateFolders(variables)) {
        if (std::string resolved = ResolvedFolder(folder); !resolved.empty())
            trusted.push_back(std::move(resolved));
    }
    return IsTrustedTemplate(place, trusted);
}
