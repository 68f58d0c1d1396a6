#include "core/CommandLauncher.h"

#include "core/CommandArguments.h"
#include "core/Translation.h"

namespace {

std::string NoProgram()
{
    return TranslatedText("Launcher", "the command line names no program");
}

} // namespace

// The program part is cut at the first separator the argument rule reads, so it gives one name
// at most; none (an empty or blank start, or "") leaves nothing to start.
std::optional<TSplitCommand> SplitCommand(const std::string& command)
{
    const TCommandParts parts = SplitCommandLine(command);
    std::vector<std::string> names = SplitArguments(parts.Program);
    if (names.empty() || names[0].empty())
        return std::nullopt;
    return TSplitCommand{std::move(names[0]), SplitArguments(parts.Parameters)};
}

std::optional<std::string> RunCommand(const std::string& command, TLauncher& launcher, const TEnvironment& environment)
{
    const std::optional<TSplitCommand> split = SplitCommand(command);
    if (!split)
        return CannotRun("", NoProgram());
    return launcher.Open(split->Program, split->Arguments, environment);
}

TWatchedStart RunCommandWatched(const std::string& command, TLauncher& launcher, const TEnvironment& environment,
                                TWatchedStreams streams)
{
    const std::optional<TSplitCommand> split = SplitCommand(command);
    if (!split)
        return TWatchedStart{CannotRun("", NoProgram()), std::nullopt};
    return launcher.OpenWatched(split->Program, split->Arguments, environment, streams);
}
