#pragma once
// RunCommand: splits the command line into the program and its arguments and launches them.

#include "core/Launcher.h"

#include <optional>
#include <string>

#include <vector>

class TEnvironment;

struct TSplitCommand {
    std::string Program;
    std::vector<std::string> Arguments;
};

/// The program and the arguments the launcher gets for command; none when it names no program.
std::optional<TSplitCommand> SplitCommand(const std::string& command);

/// Splits command once (SplitCommandLine, then SplitArguments on each part) and hands the
/// program and its arguments, with the environment, to the launcher; the reason for the user when
/// nothing could be started. A command line whose program part gives no name is refused here.
std::optional<std::string> RunCommand(const std::string& command, TLauncher& launcher, const TEnvironment& environment);

/// As RunCommand, with what is started kept as a watched child (TLauncher::OpenWatched), its
/// input and output where streams says.
TWatchedStart RunCommandWatched(const std::string& command, TLauncher& launcher, const TEnvironment& environment,
                                TWatchedStreams streams = TWatchedStreams::Terminal);
