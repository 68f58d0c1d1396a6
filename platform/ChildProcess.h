#pragma once
// StartChild: starts a program as cmdform's child with its output and errors on pipes, no shell.

#include "core/Launcher.h"

#include <string>
#include <variant>
#include <vector>

/// Where a child's standard input and output go.
enum class TChildStreams {
    Pipes,    ///< input from /dev/null, output on a pipe
    Terminal, ///< both on a new pseudo-terminal of 80 × 24, the child's controlling terminal
};

/// Executes the file at path with arguments (argv[0] first) and environment ("NAME=value"
/// entries) in a session and process group of its own, in the current directory, standard input
/// and output as streams says, standard error on a pipe, and no other descriptor. Returns once
/// it has been executed: the child, which the caller must reap, or the system's text for why it
/// could not be.
std::variant<TChildProcess, std::string> StartChild(const std::string& path, const std::vector<std::string>& arguments,
                                                    const std::vector<std::string>& environment,
                                                    TChildStreams streams = TChildStreams::Pipes);

/// Closes every descriptor of child that is open and marks it closed.
void CloseChildDescriptors(TChildProcess& child);
