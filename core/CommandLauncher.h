#pragma once
// RunCommand: splits the command line into a program part and a parameter part and launches it.

#include <optional>
#include <string>

#include "platform/Launcher.h"

class TEnvironment;

/// Hands the two parts and the environment to the launcher; the reason for the user when nothing
/// could be started.
std::optional<std::string> RunCommand(const std::string& command, TLauncher& launcher, const TEnvironment& environment);

/// As RunCommand, with what is started kept as a watched child (TLauncher::OpenWatched).
TWatchedStart RunCommandWatched(const std::string& command, TLauncher& launcher, const TEnvironment& environment);
