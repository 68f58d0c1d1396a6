#pragma once
// StartChild: starts a program as cmdform's child with its output and errors on pipes, no shell.

#include "core/Launcher.h"

#include <string>
#include <variant>
#include <vector>

/// Executes the file at path with arguments (argv[0] first) and environment ("NAME=value"
/// entries) in a session and process group of its own, in the current directory, standard input
/// from /dev/null, standard output and error on two pipes, and no other descriptor. Returns once
/// it has been executed: the child, which the caller must reap, or the system's text for why it
/// could not be.
std::variant<TChildProcess, std::string> StartChild(const std::string& path, const std::vector<std::string>& arguments,
                                                    const std::vector<std::string>& environment);

/// Closes every descriptor of child that is open and marks it closed.
void CloseChildDescriptors(TChildProcess& child);
