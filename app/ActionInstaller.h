#pragma once
// --install-action, --list-actions and --uninstall-action: a template made an entry of the file
// managers' context menus, for the current user, and taken out again, with a record of every
// file written so that nothing of the user's is touched.

#include "app/Options.h"
#include "core/ExpandEnvironment.h"

#include <functional>
#include <string>
#include <vector>

/// The file managers --for names, in the order their files are written.
const std::vector<std::string>& FileManagerNames();
/// The same, separated by commas and blanks, for messages.
std::string FileManagerList();

/// Where the answers go: the files written or removed (standard output) and what went wrong
/// (standard error).
struct TActionStreams {
    std::function<void(const std::string& line)> Out;
    std::function<void(const std::string& message)> Error;
};

/// Writes the action of options.Actions for each file manager asked for (or found on PATH), and
/// names every file written on Out: 0 when all were written, 1 when none was (what is wrong on
/// Error).
int InstallAction(const TOptions& options, const TVariableLookup& variables, const TActionStreams& streams);

/// Each file of each installed action, "NAME<tab>MANAGER<tab>PATH" a line: 0, or 1 when the
/// record cannot be read.
int ListActions(const TVariableLookup& variables, const TActionStreams& streams);

/// Removes what the action name wrote, and names each file on Out: 0, or 1 when no action has
/// that name or a file could not be changed.
int UninstallAction(const std::string& name, const TVariableLookup& variables, const TActionStreams& streams);
