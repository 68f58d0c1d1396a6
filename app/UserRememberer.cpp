/*
 * Decides whether a dialog gets a rememberer, and carries out the forget actions, both on the
 * default state folder. UserRememberer returns none for a check, without a template argument, or
 * when neither the option nor the settings ask. When the folder is missing or refused, it warns
 * and returns none, so the dialog still opens without kept values. ForgetRememberedValues reports
 * the same lack of a folder as a failure, returning 1.
 */
#include "app/UserRememberer.h"

#include "app/Rememberer.h"
#include "app/UserSettings.h"
#include "core/Exceptions.h"
#include "core/TemplatePath.h"
#include "core/Translation.h"
#include "platform/CurrentFolder.h"
#include "platform/StateFolderStore.h"

namespace {

std::string NoHomeFolder()
{
    return TranslatedText("UserRememberer",
                          "there is no home folder to keep values in (HOME is not set, nor XDG_STATE_HOME)");
}

std::string NotKept(const std::string& reason)
{
    return WithArguments(TranslatedText("UserRememberer", "values are not kept: %1"), {reason});
}

} // namespace

std::unique_ptr<TRememberer> UserRememberer(const TOptions& options, const TUserSettings& settings,
                                            const TVariableLookup& variables,
                                            const std::function<void(const std::string&)>& warn)
{
    // A check never runs OK, and there is no template to remember without an argument.
    if (options.Check || options.Args.empty())
        return nullptr;
    // Either the option or the settings is enough to turn remembering on.
    if (!options.Remember && !settings.Remember)
        return nullptr;
    const std::optional<std::string> folder = DefaultStateFolder(variables);
    if (!folder) {
        warn(NotKept(NoHomeFolder()));
        return nullptr;
    }
    if (const std::optional<std::string> refusal = StateFolderRefusal(*folder)) {
        warn(NotKept(*refusal));
        return nullptr;
    }
    // The first argument is made absolute against the current folder before the rememberer gets
    // it.
    return std::make_unique<TRememberer>(std::make_unique<TStateFolderStore>(*folder),
                                         AbsoluteTemplatePath(options.Args[0], CurrentFolder()), settings.HistoryLength,
                                         warn);
}

int ForgetRememberedValues(const TOptions& options, const TVariableLookup& variables,
                           const std::function<void(const std::string&)>& report)
{
    const std::optional<std::string> folder = DefaultStateFolder(variables);
    if (!folder) {
        report(NoHomeFolder());
        return 1;
    }
    TStateFolderStore store(*folder);
    try {
        // ForgetAll runs first, then each named template is forgotten too. The first Exception
        // stops the rest and gives 1.
        if (options.Action == TOptions::ForgetAll)
            store.ForgetAll();
        for (const std::string& path : options.Args)
            store.Forget(AbsoluteTemplatePath(path, CurrentFolder()));
    } catch (const Exception& e) {
        report(e.Message());
        return 1;
    }
    return 0;
}
