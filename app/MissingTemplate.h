#pragma once
// What cmdform answers when it is started without a template file: in a terminal the usage; from
// the desktop, where nobody reads standard error, also a box that says how to give one.

#include <string>

class TMessageBoxes;

/// Whether the answer needs a box: standard error is no terminal, a display is there to show it
/// on, and no check was asked for (a check only ever writes).
bool MissingTemplateNeedsBox(bool check, bool stderrIsTerminal, bool displayConfigured);

/// The text of the box: that a template file is needed, and how to give one.
std::string MissingTemplateText();

/// Writes that the template file is missing, and the usage, to standard error, and shows the box
/// through boxes when there are any. The exit status: 2, as for any other wrong command line.
int ReportMissingTemplate(TMessageBoxes* boxes);
