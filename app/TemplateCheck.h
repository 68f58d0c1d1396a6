#pragma once
// CheckTemplates: --check; loads each template as the dialog would, without showing it, runs
// what OK runs without starting anything, and warns where a template looks mistyped.

#include "app/ExceptionText.h"

#include <functional>
#include <string>
#include <vector>

/// One line of the verdict, without the program's name in front.
using TCheckReport = std::function<void(const TErrorText& message)>;

/// Receives the command line OK would build with the initial values, for each file that has one.
using TCommandLineOutput = std::function<void(const std::string& command)>;

/// Checks each file with parameters as its parameters. errors hears what keeps a dialog from
/// opening or OK from working with the initial values; warnings what is probably not meant
/// (each with its place); commandLines the command line of each file without an error.
/// 0 when no file has an error, 1 otherwise. No files: the empty name, which cannot be opened.
/// each (--each): the dialog is built with the first parameter alone, commandLines hears one
/// line per parameter (core/EachRuns), and references to "%2%" and later, which one parameter
/// per run cannot fill, and to "%1*%" are warned about.
int CheckTemplates(const std::vector<std::string>& files, const std::vector<std::string>& parameters,
                   const TCheckReport& errors, const TCheckReport& warnings, const TCommandLineOutput& commandLines,
                   bool each = false);
