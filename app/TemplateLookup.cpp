/*
 * Finds a template by a bare name in the template folders, and lists every template such a lookup
 * can reach. FindInFolders tries NAME, then NAME.cmdform, in each folder in turn.
 * FindTemplateByName uses it only when the argument cannot be a path here. ListTemplates keeps a
 * file only when FindInFolders returns that very file, so a name hidden by an earlier folder, or
 * by a plain NAME beside NAME.cmdform, is left out.
 */
#include "app/TemplateLookup.h"

#include "core/TemplateTrust.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {

constexpr const char* kExtension = ".cmdform";

bool IsFile(const std::string& path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string NameOf(const QString& fileName)
{
    const std::string name = fileName.toStdString();
    // "grep.cmdform" gives "grep"; a name without the extension stays as it is.
    return name.ends_with(kExtension) ? name.substr(0, name.size() - std::string(kExtension).size()) : name;
}

// NAME, else NAME.cmdform, in the first folder that holds either.
std::optional<std::string> FindInFolders(const std::string& name, const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        for (const std::string& candidate : {folder + "/" + name, folder + "/" + name + kExtension}) {
            if (IsFile(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindTemplateByName(const std::string& argument, const TVariableLookup& variables)
{
    // A slash, "." or "..", or an existing file here makes the argument a path rather than a name.
    if (argument.empty() || argument.find('/') != std::string::npos || argument == "." || argument == ".."
        || IsFile(argument))
        return std::nullopt;
    return FindInFolders(argument, TemplateFolders(variables));
}

std::vector<TNamedTemplate> ListTemplates(const TVariableLookup& variables)
{
    std::vector<TNamedTemplate> found;
    const std::vector<std::string> folders = TemplateFolders(variables);
    for (const std::string& folder : folders) {
        const QDir dir(QString::fromStdString(folder));
        for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
            const std::string name = NameOf(file.fileName());
            const bool hidden = std::any_of(found.begin(), found.end(),
                                            [&name](const TNamedTemplate& earlier) { return earlier.Name == name; });
            // For example, if folder A holds grep.cmdform and a later folder B holds grep, the
            // lookup returns A's file, so B's is not listed.
            if (!hidden && FindInFolders(name, folders) == file.filePath().toStdString())
                found.push_back({name, file.filePath().toStdString()});
        }
    }
    return found;
}
