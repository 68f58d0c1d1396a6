#include "app/KeptValues.h"

#include "app/Startup.h"
#include "app/UserSettings.h"
#include "app/ValueMemory.h"
#include "core/Exceptions.h"
#include "platform/StateFolderStore.h"

std::unique_ptr<TValueMemory> UserValueMemory(const TCommandLine& line, const TVariableLookup& variables,
                                              const std::function<void(const std::string&)>& warn)
{
    if (line.Check || line.Args.empty())
        return nullptr;
    const TUserSettings settings = ReadUserSettings(UserSettingsPath(variables), warn);
    if (!line.Remember && !settings.Remember)
        return nullptr;
    return std::make_unique<TValueMemory>(std::make_unique<TStateFolderStore>(DefaultStateFolder(variables)),
                                          AbsoluteTemplatePath(line.Args[0]), settings.HistoryLength, warn);
}

int ForgetKeptValues(const TCommandLine& line, const TVariableLookup& variables,
                     const std::function<void(const std::string&)>& report)
{
    TStateFolderStore store(DefaultStateFolder(variables));
    try {
        if (line.Action == TCommandLine::ForgetAll)
            store.ForgetAll();
        for (const std::string& path : line.Args)
            store.Forget(AbsoluteTemplatePath(path));
    } catch (const Exception& e) {
        report(e.Message());
        return 1;
    }
    return 0;
}
