#include "core/CommandLauncher.h"

#include "core/CommandArguments.h"
#include "platform/Launcher.h"

std::optional<std::string> RunCommand(const std::string& command, TLauncher& launcher, const TEnvironment& environment)
{
    const TCommandParts parts = SplitCommandLine(command);
    return launcher.Open(parts.Program, parts.Parameters, environment);
}

TWatchedStart RunCommandWatched(const std::string& command, TLauncher& launcher, const TEnvironment& environment)
{
    const TCommandParts parts = SplitCommandLine(command);
    return launcher.OpenWatched(parts.Program, parts.Parameters, environment);
}
