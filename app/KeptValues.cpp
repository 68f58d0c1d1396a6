/*
 * Decides whether a dialog gets a memory of its values and where that memory lives, and removes
 * kept values for --forget. Both find the state folder from the variables. UserValueMemory also
 * reads the user settings, and returns null, after a warning, whenever values cannot be kept.
 */
#include "app/KeptValues.h"

#include "app/UserSettings.h"
#include "app/ValueMemory.h"
#include "core/Exceptions.h"
#include "core/TemplatePath.h"
#include "platform/CurrentFolder.h"
#include "platform/StateFolderStore.h"

namespace {

constexpr const char* kNoHomeFolder =
    "there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)";

} // namespace

std::unique_ptr<TValueMemory> UserValueMemory(const TCommandLine& line, const TVariableLookup& variables,
                                              const std::function<void(const std::string&)>& warn)
{
    // A check, or a run with no template path, gets no memory; Args[0] is the template used below.
    if (line.Check || line.Args.empty())
        return nullptr;
    const TUserSettings settings = ReadUserSettings(UserSettingsPath(variables), warn);
    if (!line.Remember && !settings.Remember)
        return nullptr;
    const std::optional<std::string> folder = DefaultStateFolder(variables);
    if (!folder) {
        warn(std::string("values are not kept: ") + kNoHomeFolder);
        return nullptr;
    }
    // A folder that StateFolderRefusal objects to is not used, and its reason goes into the
    // warning.
    if (const std::optional<std::string> refusal = StateFolderRefusal(*folder)) {
        warn("values are not kept: " + *refusal);
        return nullptr;
    }
    return std::make_unique<TValueMemory>(std::make_unique<TStateFolderStore>(*folder),
                                          AbsoluteTemplatePath(line.Args[0], CurrentFolder()), settings.HistoryLength, warn);
}

int ForgetKeptValues(const TCommandLine& line, const TVariableLookup& variables,
                     const std::function<void(const std::string&)>& report)
{
    const std::optional<std::string> folder = DefaultStateFolder(variables);
    if (!folder) {
        report(kNoHomeFolder);
        return 1;
    }
    TStateFolderStore store(*folder);
    try {
        // ForgetAll runs first, then each listed path is forgotten; the first Exception stops the
        // rest and is reported with status 1.
        if (line.Action == TCommandLine::ForgetAll)
            store.ForgetAll();
        for (const std::string& path : line.Args)
            store.Forget(AbsoluteTemplatePath(path, CurrentFolder()));
    } catch (const Exception& e) {
        report(e.Message());
        return 1;
    }
    return 0;
}
