#pragma once
// StartDetached: starts a program that runs on by itself, without waiting for it and without a shell.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// Executes the file at path with arguments (argv[0] first) and environment ("NAME=value"
/// entries) in a new session, in the current directory, with standard input from /dev/null (a
/// terminal cmdform was started from is no longer its to read), cmdform's standard output and
/// error, every signal at its default action, and no other descriptor. The program is a
/// grandchild: it is never cmdform's child, so nothing has to reap it and it outlives cmdform.
/// Returns once it has been executed; the reason when it could not be (the system's text for the
/// error, "Permission denied").
///
/// With patience, waits that long for the program to end as well: a status other than 0 within
/// it is a failure too ("exited with status 4"). A program still running then has been started.
std::optional<std::string> StartDetached(const std::string& path, const std::vector<std::string>& arguments,
                                         const std::vector<std::string>& environment,
                                         std::chrono::milliseconds patience = std::chrono::milliseconds(0));
