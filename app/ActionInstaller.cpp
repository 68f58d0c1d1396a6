/*
 * Installs, lists and removes a template's context-menu entry for several file managers, keeping a
 * manifest under the user's data folder of every file written for each action. Install first plans
 * every write (the template copy, each manager's file, uca.xml and its backup) as TPlannedWrite
 * values and refuses on conflicts while only reading. It then removes the action's earlier files
 * that are not about to be rewritten, performs the writes, and rewrites the manifest from the
 * other actions' records plus the new ones. Uninstall deletes the recorded files, or takes only
 * the action's entry out of a shared uca.xml, and drops the action's records. The public entry
 * points run through Answer, which turns a caught exception into a message on Error and status 1.
 */
#include "app/ActionInstaller.h"

#include "app/TemplateLookup.h"
#include "app/ThunarActionsFile.h"
#include "core/ActionManifest.h"
#include "core/ActionText.h"
#include "core/BaseFolder.h"
#include "core/Exceptions.h"
#include "core/TemplateTrust.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// A template larger than this is refused: its copy is read into memory.
constexpr qint64 kLargestTemplate = qint64(16) << 20;

// The user's folders that the managers read.
struct TUserFolders {
    std::string Data;   // $XDG_DATA_HOME
    std::string Config; // $XDG_CONFIG_HOME
};

// A file about to be written: its bytes, and whether it is a program.
struct TPlannedWrite {
    std::string Path;
    QByteArray Bytes;
    // Set for Nautilus scripts and Dolphin service menus (see PlanActionFiles); WriteFile then
    // adds execute permission for owner, group and others once the file is committed.
    bool Executable = false;
};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Every failure throws, so the step that fails and every step after it never run; the message
// reaches the user through Answer.
[[noreturn]] void Fail(const QString& message)
{
    throw Exception(message.toStdString());
}

// Both folders fall back to paths under home through XdgBaseFolder; if either cannot be found,
// every command stops here before any file is read.
TUserFolders UserFolders(const TVariableLookup& variables)
{
    const std::optional<std::string> data = XdgBaseFolder(variables, "XDG_DATA_HOME", ".local/share");
    const std::optional<std::string> config = XdgBaseFolder(variables, "XDG_CONFIG_HOME", ".config");
    if (!data || !config)
        Fail(QCoreApplication::translate("ActionInstaller",
                                         "no home folder (HOME is not an absolute path) to install actions in"));
    return {*data, *config};
}

std::string ManifestPath(const TUserFolders& folders)
{
    return folders.Data + "/cmdform/actions";
}

// A missing file gives nullopt, which callers treat as nothing there; a file that exists but
// cannot be opened throws instead of passing as missing.
std::optional<QByteArray> ReadFile(const std::string& path)
{
    QFile file(Q(path));
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        Fail(QCoreApplication::translate("ActionInstaller", "cannot read %1: %2").arg(Q(path), file.errorString()));
    return file.readAll();
}

// Written through a temporary file in the same folder, renamed over path when complete.
void WriteFile(const TPlannedWrite& write)
{
    const QString path = Q(write.Path);
    // mkpath makes every missing parent, such as the nemo/actions folder on a first install.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        Fail(QCoreApplication::translate("ActionInstaller", "cannot make the folder of %1").arg(path));
    QSaveFile file(path);
    // A short write counts as a failure; without commit, QSaveFile discards its temporary file and
    // the old file stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(write.Bytes) == write.Bytes.size();
    if (!written || !file.commit())
        Fail(QCoreApplication::translate("ActionInstaller", "cannot write %1: %2").arg(path, file.errorString()));
    // The permissions can only be set once commit has put the file at path.
    if (write.Executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                        | QFileDevice::ExeOther);
}

// A file that is already gone counts as removed; only an existing file that cannot be deleted
// throws.
void RemoveFile(const std::string& path)
{
    QFile file(Q(path));
    if (file.exists() && !file.remove())
        Fail(QCoreApplication::translate("ActionInstaller", "cannot remove %1: %2").arg(Q(path), file.errorString()));
}

// No manifest means no action is installed: an empty list, not an error.
std::vector<TInstalledFile> ReadManifest(const TUserFolders& folders)
{
    const std::optional<QByteArray> bytes = ReadFile(ManifestPath(folders));
    return bytes ? ReadActionManifest(bytes->toStdString()) : std::vector<TInstalledFile>{};
}

void WriteManifest(const TUserFolders& folders, const std::vector<TInstalledFile>& files)
{
    // An empty record list deletes the manifest rather than writing an empty one, so the last
    // uninstall leaves no manifest file.
    if (files.empty())
        RemoveFile(ManifestPath(folders));
    else
        WriteFile({ManifestPath(folders), QByteArray::fromStdString(WriteActionManifest(files)), false});
}

// With of true these are the action's files, with of false all the others; Install and Uninstall
// use the pair to replace one action's records while the rest keep their order.
std::vector<TInstalledFile> FilesOf(const std::vector<TInstalledFile>& files, const std::string& action, bool of)
{
    std::vector<TInstalledFile> chosen;
    std::copy_if(files.begin(), files.end(), std::back_inserter(chosen),
                 [&](const TInstalledFile& file) { return (file.Action == action) == of; });
    return chosen;
}

std::vector<std::string> SearchPath(const TVariableLookup& variables)
{
    std::vector<std::string> folders;
    const std::string path = variables("PATH").value_or("");
    // Colons split PATH and empty pieces are skipped, so "a::b:" gives a and b; an unset PATH
    // gives no folders at all.
    for (const QString& folder : Q(path).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.push_back(folder.toStdString());
    return folders;
}

// The managers asked for, else those whose program is on PATH.
std::vector<std::string> ChosenManagers(const TActionOptions& actions, const TVariableLookup& variables)
{
    // Names given with --for are used as they are, with no search of PATH.
    if (!actions.Managers.empty())
        return actions.Managers;
    QStringList path;
    for (const std::string& folder : SearchPath(variables))
        path << Q(folder);
    std::vector<std::string> found;
    // Managers are tried in FileManagerNames order, so the found list, and the order of the
    // writes, follows it.
    for (const std::string& manager : FileManagerNames()) {
        if (!QStandardPaths::findExecutable(Q(manager), path).isEmpty())
            found.push_back(manager);
    }
    if (found.empty())
        Fail(QCoreApplication::translate("ActionInstaller",
                                         "no file manager found on PATH: name those to write for with --for (%1)")
                 .arg(Q(FileManagerList())));
    return found;
}

// The template given: a file, or a name of the folders of templates.
QFileInfo GivenTemplate(const std::string& target, const TVariableLookup& variables)
{
    // When FindTemplateByName yields a path, that path is used instead of target itself.
    const std::optional<std::string> named = FindTemplateByName(target, variables);
    const QFileInfo file(Q(named.value_or(target)));
    // isFile is false both for a missing path and for a folder, so both get this message.
    if (!file.isFile())
        Fail(QCoreApplication::translate("ActionInstaller", "cannot find the template '%1'")
                 .arg(QString::fromLocal8Bit(target.c_str())));
    // Only its first line counts, and the copy is read whole.
    if (file.size() > kLargestTemplate)
        Fail(QCoreApplication::translate("ActionInstaller", "%1 is too large to be a template")
                 .arg(file.absoluteFilePath()));
    return file;
}

bool InTemplateFolders(const QFileInfo& file, const TVariableLookup& variables)
{
    // Canonical paths are compared, so a template reached through a symbolic link still counts as
    // lying inside a templates folder.
    const std::string folder = QFileInfo(file.absolutePath()).canonicalFilePath().toStdString();
    const std::vector<std::string> folders = TemplateFolders(variables);
    return std::any_of(folders.begin(), folders.end(), [&folder](const std::string& templates) {
        // A templates folder that does not exist has an empty canonical path and matches nothing.
        const QString resolved = QFileInfo(Q(templates)).canonicalFilePath();
        return !resolved.isEmpty() && LiesInFolder(folder, resolved.toStdString());
    });
}

// Where the action will find the template: where it is with --link or in a folder of templates,
// else the copy in the user's templates folder, which writes is told to make.
std::string PlaceTemplate(const QFileInfo& file, const TActionOptions& actions, const TUserFolders& folders,
                          const TVariableLookup& variables, std::vector<TPlannedWrite>& writes)
{
    // A linked template, or one already in a templates folder, is used where it is and is not
    // copied.
    if (actions.Link || InTemplateFolders(file, variables))
        return file.absoluteFilePath().toStdString();
    // Copies are kept by file name only, so two templates with the same name from different
    // folders would both land on this one path.
    const std::string copy = folders.Data + "/cmdform/templates/" + file.fileName().toStdString();
    const std::optional<QByteArray> source = ReadFile(file.absoluteFilePath().toStdString());
    const std::optional<QByteArray> present = ReadFile(copy);
    // Example: a copy already there with the same bytes needs neither --force nor a write; a copy
    // with different bytes needs --force and is then overwritten.
    if (present && present != source && !actions.Force)
        Fail(QCoreApplication::translate(
                 "ActionInstaller",
                 "%1 holds another template of that name: --force replaces it, --link leaves the template "
                 "where it is")
                 .arg(Q(copy)));
    // An identical copy is not rewritten, so it is neither written again nor named on output.
    if (present != source)
        writes.push_back({copy, *source, false});
    return copy;
}

// Turns the output, remember, each and jobs options into the words stored in the entry.
std::vector<std::string> ActionOptionsOf(const TOptions& options)
{
    std::vector<std::string> words;
    if (options.Output)
        words.emplace_back(*options.Output == TOutputMode::Always   ? "--show-output"
                           : *options.Output == TOutputMode::Errors ? "--show-errors"
                                                                    : "--no-output");
    if (options.Remember)
        words.emplace_back("--remember");
    if (options.Each)
        words.emplace_back("--each");
    // --jobs is added only together with --each and only when it is not 1: Jobs 4 gives
    // "--jobs=4", and Jobs 1 adds nothing.
    if (options.Each && options.Jobs != 1)
        words.push_back("--jobs=" + std::to_string(options.Jobs));
    return words;
}

// Nautilus uses the name itself and the others the stem from ActionFileStem; Thunar's path is the
// single uca.xml that every action shares.
std::string ManagerPath(const std::string& manager, const std::string& name, const TUserFolders& folders)
{
    const std::string stem = ActionFileStem(name);
    if (manager == "nautilus")
        return folders.Data + "/nautilus/scripts/" + name;
    if (manager == "nemo")
        return folders.Data + "/nemo/actions/" + stem + ".nemo_action";
    if (manager == "thunar")
        return folders.Config + "/Thunar/uca.xml";
    if (manager == "dolphin")
        return folders.Data + "/kio/servicemenus/" + stem + ".desktop";
    // Caja and PCManFM-Qt read the same folder, and so share one file.
    return folders.Data + "/file-manager/actions/" + stem + ".desktop";
}

// Thunar never reaches this function, because PlanThunar builds its entry; any other manager that
// is not matched gets FileManagerAction's text.
std::string ManagerText(const std::string& manager, const TActionEntry& entry)
{
    if (manager == "nautilus")
        return NautilusScript(entry);
    if (manager == "nemo")
        return NemoAction(entry);
    if (manager == "dolphin")
        return DolphinServiceMenu(entry);
    return FileManagerAction(entry);
}

std::string NewThunarId(const std::string& name)
{
    return ActionFileStem(name) + "-" + QString::number(QRandomGenerator::global()->generate64(), 16).toStdString();
}

// uca.xml with the old entries of the action taken out and the new one added, the file as it was
// kept beside it.
void PlanThunar(const TActionEntry& entry, const std::vector<TInstalledFile>& old, TInstalledFile& record,
                std::vector<TPlannedWrite>& writes)
{
    // A missing uca.xml starts from the empty actions document, and the record notes that the file
    // was created here.
    const std::optional<QByteArray> present = ReadFile(record.Path);
    QByteArray bytes = present.value_or(EmptyThunarActions());
    record.Created = !present;
    // Entries left by this action's previous install are taken out of the bytes in memory first,
    // so reinstalling leaves no second entry; Created is inherited, so a file first made here
    // stays marked as made here.
    for (const TInstalledFile& file : old) {
        if (file.Manager == "thunar" && file.Path == record.Path) {
            bytes = RemoveThunarAction(bytes, file.Id);
            record.Created = file.Created;
        }
    }
    record.Id = NewThunarId(entry.Name);
    // The backup holds the file exactly as it was read, before any change.
    if (present)
        writes.push_back({record.Path + ".bak", *present, false});
    writes.push_back({record.Path, AddThunarAction(bytes, ThunarAction(entry, record.Id)), false});
}

bool IsOldPath(const std::vector<TInstalledFile>& old, const std::string& path)
{
    return std::any_of(old.begin(), old.end(), [&path](const TInstalledFile& file) { return file.Path == path; });
}

// Every manager's file for the entry, refused while a file of that name is there and not to be replaced.
std::vector<TInstalledFile> PlanActionFiles(const TActionEntry& entry, const std::vector<std::string>& managers,
                                            const TUserFolders& folders, const std::vector<TInstalledFile>& old,
                                            bool force, std::vector<TPlannedWrite>& writes)
{
    std::vector<TInstalledFile> records;
    for (const std::string& manager : managers) {
        TInstalledFile record{entry.Name, manager, ManagerPath(manager, entry.Name, folders), {}, false};
        // Caja and pcmanfm-qt map to the same path: the second finds that path in records and
        // writes nothing more, yet still gets a record of its own.
        const bool shared = std::any_of(records.begin(), records.end(),
                                        [&record](const TInstalledFile& file) { return file.Path == record.Path; });
        if (manager == "thunar")
            PlanThunar(entry, old, record, writes);
        else if (!shared) {
            // A file recorded for this action's earlier install is not a conflict, since it is
            // about to be replaced; any other file at the path needs --force.
            if (QFileInfo::exists(Q(record.Path)) && !force && !IsOldPath(old, record.Path))
                Fail(QCoreApplication::translate("ActionInstaller", "%1 is there already: --force replaces it")
                         .arg(Q(record.Path)));
            writes.push_back({record.Path, QByteArray::fromStdString(ManagerText(manager, entry)),
                              manager == "nautilus" || manager == "dolphin"});
        }
        records.push_back(record);
    }
    return records;
}

// A path already present in the joined text is skipped, so a file shared by several records is
// named once.
std::string JoinedPaths(const std::vector<TInstalledFile>& files)
{
    std::string joined;
    for (const TInstalledFile& file : files) {
        if (joined.find(file.Path) == std::string::npos)
            joined += (joined.empty() ? "" : ", ") + file.Path;
    }
    return joined;
}

// Takes the entries of the files out: the action's entry out of a shared file, every other file
// removed. The paths changed, each once.
std::vector<std::string> RemoveInstalled(const std::vector<TInstalledFile>& files, const std::vector<std::string>& keep)
{
    // A uca.xml that does not parse stops it before anything is removed.
    for (const TInstalledFile& file : files) {
        // The result is thrown away here: only whether the parse throws matters.
        if (const std::optional<QByteArray> present = file.Manager == "thunar" ? ReadFile(file.Path) : std::nullopt)
            RemoveThunarAction(*present, file.Id);
    }
    std::vector<std::string> changed;
    for (const TInstalledFile& file : files) {
        // Paths that Install is about to write are neither removed nor edited here; PlanThunar has
        // already taken the old entry out of the planned uca.xml bytes.
        const bool kept = std::find(keep.begin(), keep.end(), file.Path) != keep.end();
        // done keeps a path shared by two records (Caja and pcmanfm-qt) from being removed twice.
        const bool done = std::find(changed.begin(), changed.end(), file.Path) != changed.end();
        if (kept || done)
            continue;
        if (file.Manager != "thunar")
            RemoveFile(file.Path);
        else if (const std::optional<QByteArray> present = ReadFile(file.Path)) {
            const QByteArray rest = RemoveThunarAction(*present, file.Id);
            // A uca.xml made here that now holds no actions is deleted; one the user already had
            // is kept and rewritten, with a backup, even when it is left empty.
            if (file.Created && rest == EmptyThunarActions())
                RemoveFile(file.Path);
            else if (rest != *present) {
                WriteFile({file.Path + ".bak", *present, false});
                WriteFile({file.Path, rest, false});
            }
        }
        // A uca.xml that has gone missing is still counted as changed and named on output.
        changed.push_back(file.Path);
    }
    return changed;
}

int Install(const TOptions& options, const TVariableLookup& variables, const TActionStreams& streams)
{
    const TActionOptions& actions = options.Actions;
    const TUserFolders folders = UserFolders(variables);
    const QFileInfo file = GivenTemplate(actions.Target, variables);
    // Without --name the action takes the template's file name without its last suffix:
    // backup.tar.tpl gives backup.tar.
    const std::string name = actions.Name.value_or(file.completeBaseName().toStdString());
    if (const std::string refusal = ActionNameRefusal(name); !refusal.empty())
        Fail(Q(refusal));
    const std::vector<std::string> managers = ChosenManagers(actions, variables);
    std::vector<TPlannedWrite> writes;
    // PlaceTemplate runs inside this initializer and may push the template copy onto writes before
    // any manager's file.
    const TActionEntry entry{name,
                             PlaceTemplate(file, actions, folders, variables, writes),
                             ActionOptionsOf(options),
                             actions.Patterns,
                             actions.Types,
                             actions.Folders};
    if (const std::string refusal = ActionTemplateRefusal(entry.Template); !refusal.empty())
        Fail(Q(refusal));
    const std::vector<TInstalledFile> manifest = ReadManifest(folders);
    const std::vector<TInstalledFile> old = FilesOf(manifest, name, true);
    // Reinstalling under a name that is already installed needs --force; the message names the
    // files recorded for it.
    if (!old.empty() && !actions.Force)
        Fail(QCoreApplication::translate("ActionInstaller",
                                         "an action named '%1' is installed already (%2): --force replaces it")
                 .arg(Q(name), Q(JoinedPaths(old))));
    std::vector<TInstalledFile> records = PlanActionFiles(entry, managers, folders, old, actions.Force, writes);
    // Every planned path is passed as kept, so only old files that will not be written again are
    // deleted, such as a nemo file from an earlier install for a manager now left out.
    std::vector<std::string> kept;
    for (const TPlannedWrite& write : writes)
        kept.push_back(write.Path);
    // Old files go first, then the writes, then the manifest, so the manifest changes only after
    // every file has been written.
    RemoveInstalled(old, kept);
    for (const TPlannedWrite& write : writes)
        WriteFile(write);
    // The other actions' records keep their order, and the new ones are appended after them.
    std::vector<TInstalledFile> rest = FilesOf(manifest, name, false);
    rest.insert(rest.end(), records.begin(), records.end());
    WriteManifest(folders, rest);
    // Only what was written this time is named, including the .bak of uca.xml and the template
    // copy.
    for (const TPlannedWrite& write : writes)
        streams.Out(write.Path);
    return 0;
}

int Uninstall(const std::string& name, const TVariableLookup& variables, const TActionStreams& streams)
{
    const TUserFolders folders = UserFolders(variables);
    const std::vector<TInstalledFile> manifest = ReadManifest(folders);
    const std::vector<TInstalledFile> files = FilesOf(manifest, name, true);
    if (files.empty())
        Fail(QCoreApplication::translate("ActionInstaller",
                                         "no action named '%1' was installed (--list-actions lists them)")
                 .arg(Q(name)));
    // keep is empty, so every recorded file is removed or edited.
    const std::vector<std::string> changed = RemoveInstalled(files, {});
    WriteManifest(folders, FilesOf(manifest, name, false));
    for (const std::string& path : changed)
        streams.Out(path);
    return 0;
}

// Runs work and turns a caught std::exception into its message on Error and status 1; anything
// else that is thrown passes on to the caller.
template <typename TWork> int Answer(const TActionStreams& streams, TWork work)
{
    try {
        return work();
    } catch (const std::exception& e) {
        streams.Error(e.what());
        return 1;
    }
}

} // namespace

const std::vector<std::string>& FileManagerNames()
{
    // A function-local static is built on the first call and returned by reference, so every
    // caller shares one vector.
    static const std::vector<std::string> names{"nautilus", "nemo", "caja", "thunar", "dolphin", "pcmanfm-qt"};
    return names;
}

std::string FileManagerList()
{
    std::string list;
    for (const std::string& name : FileManagerNames())
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

int InstallAction(const TOptions& options, const TVariableLookup& variables, const TActionStreams& streams)
{
    return Answer(streams, [&] { return Install(options, variables, streams); });
}

int ListActions(const TVariableLookup& variables, const TActionStreams& streams)
{
    // Writes one tab-separated line per record, in manifest order; a missing home or an unreadable
    // manifest gives status 1 through Answer.
    return Answer(streams, [&] {
        for (const TInstalledFile& file : ReadManifest(UserFolders(variables)))
            streams.Out(file.Action + "\t" + file.Manager + "\t" + file.Path);
        return 0;
    });
}

int UninstallAction(const std::string& name, const TVariableLookup& variables, const TActionStreams& streams)
{
    return Answer(streams, [&] { return Uninstall(name, variables, streams); });
}
