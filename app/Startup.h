#pragma once
// The program's start-up: from the options to the dialog shown and run, or the check's verdict.

#include "app/ExceptionText.h"
#include "app/MainForm.h"
#include "app/Options.h"

#include <functional>
#include <string>
#include <vector>

class TMessageBoxes;
struct TUserSettings;

/// What OK does: print when options say so; otherwise run the command as the last of -o, -e and
/// --no-output says, or, without one, as the settings' output= says.
TMainForm::TOKAction OKAction(const TOptions& options, const TUserSettings& settings);

/// Shows why the dialog cannot open.
using TErrorReport = std::function<void(const TErrorText& error)>;

/// The entry once QApplication exists: 0 when the dialog was shown and closed, 1 when an error
/// stopped it from opening (reported through report). With options.Print, 1 also when the dialog
/// was closed without OK; with options.Check, what CheckTemplates answers. When OK watches the
/// command (--show-output, --show-errors, or the settings' output=), once the dialog and every
/// output window have closed and every command has ended: with --show-output the status of the
/// last command run (0 when none ran or the last was left running), with --show-errors that of
/// the last run that failed (0 when none did), with --each the newest batch's (0, 123 or 130);
/// 128 + the signal's number when SIGTERM or SIGHUP ended cmdform first, the commands left
/// running. A template given by a bare name that is no file here is opened from the folders of
/// templates (FindTemplateByName) and held to the trust rule of --from-desktop.
int RunStartup(const TOptions& options, const TErrorReport& report);
/// The same for a template file and its parameters without options.
int RunStartup(const std::vector<std::string>& args, const TErrorReport& report);

/// Writes the error to standard error and shows it in an error box of boxes, with its pointer.
void ReportStartupError(const TErrorText& error, TMessageBoxes& boxes);
/// Writes the error to standard error only; its pointer only when standard error is a terminal.
void ReportToStandardError(const TErrorText& error);
