#pragma once
// The program's start-up: from the options to the dialog shown and run, or the check's verdict.

#include "app/ExceptionText.h"
#include "app/Options.h"

#include <functional>
#include <string>
#include <vector>

class TMessageBoxes;

/// Shows why the dialog cannot open.
using TErrorReport = std::function<void(const TErrorText& error)>;

/// The entry once QApplication exists: 0 when the dialog was shown and closed, 1 when an error
/// stopped it from opening (reported through report). With options.Print, 1 also when the dialog
/// was closed without OK; with options.Check, what CheckTemplates answers. With options.ShowOutput,
/// once the dialog and every output window have closed, the status of the last command run (0
/// when none ran or the last was left running).
int RunStartup(const TOptions& options, const TErrorReport& report);
/// The same for a template file and its parameters without options.
int RunStartup(const std::vector<std::string>& args, const TErrorReport& report);

/// Writes the error to standard error and shows it in an error box of boxes, with its pointer.
void ReportStartupError(const TErrorText& error, TMessageBoxes& boxes);
/// Writes the error to standard error only; its pointer only when standard error is a terminal.
void ReportToStandardError(const TErrorText& error);
