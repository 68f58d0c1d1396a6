#pragma once
// The program's start-up: publishes the parameters, builds the dialog from the template and runs it.

#include "app/CommandLine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TEnvironment;
class TMainForm;
class TMessageBoxes;
class TProcessEnvironment;

/// The variables of process with "1", "2", … standing for the parameters after the template file
/// and "1*", "2*", … for each parameter from that one on, quoted and followed by one blank; a
/// double quote inside a parameter is written as two. The parts of each parameter as a file name
/// and the template's absolute path and folder come with them (core/Environment). args[0] is the
/// template file. The process environment itself is not changed.
std::unique_ptr<TEnvironment> PublishParameters(const std::vector<std::string>& args, const TProcessEnvironment& process);

/// Creates the form's factory and loads the template named by args[0] (empty when missing),
/// expanding it against the form's environment.
/// echo receives the bytes the scanner rejects; by default they go to standard output.
/// lookedUp, when given, hears every %NAME% the expansion looks up.
void BuildDialog(TMainForm* form, const std::vector<std::string>& args, std::function<void(char)> echo = {},
                 std::function<void(const std::string& name)> lookedUp = {});

/// Shows why the dialog cannot open.
using TErrorReport = std::function<void(const std::string& message)>;

/// The entry once QApplication exists: 0 when the dialog was shown and closed, 1 when an error
/// stopped it from opening (reported through report). With line.Print, 1 also when the dialog
/// was closed without OK; with line.Check, what CheckTemplates answers. With line.ShowOutput,
/// once the dialog and every output window have closed, the status of the last command run (0
/// when none ran or the last was left running).
int RunStartup(const TCommandLine& line, const TErrorReport& report);
/// The same for a template file and its parameters without options.
int RunStartup(const std::vector<std::string>& args, const TErrorReport& report);

/// Writes the message to standard error and shows it in an error box of boxes.
void ReportStartupError(const std::string& message, TMessageBoxes& boxes);
/// Writes the message to standard error only.
void ReportToStandardError(const std::string& message);
