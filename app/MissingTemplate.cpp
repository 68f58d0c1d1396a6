/*
 * Answers a run without a template file by writing the usage to standard error and, only when
 * given boxes, showing an error box as well.
 */
#include "app/MissingTemplate.h"

#include "app/MessageBoxes.h"
#include "app/Options.h"

#include <QCoreApplication>

#include <cstdio>

// A box only for a desktop start without a check. For example false, false, true gives true, while
// a check or a terminal on standard error gives false.
bool MissingTemplateNeedsBox(bool check, bool stderrIsTerminal, bool displayConfigured)
{
    return !check && !stderrIsTerminal && displayConfigured;
}

std::string MissingTemplateText()
{
    return QCoreApplication::translate("MissingTemplate",
                                       "cmdform needs a template file, and none was given.\n\n"
                                       "Open a template (a .cmdform file) with cmdform: double-click it in the file "
                                       "manager, or choose cmdform under \"Open With\". In a terminal:\n\n"
                                       "    cmdform TEMPLATE-FILE [ARGUMENT]...")
        .toStdString();
}

int ReportMissingTemplate(TMessageBoxes* boxes)
{
    std::fprintf(stderr, "cmdform: %s\n%s",
                 qPrintable(QCoreApplication::translate("MissingTemplate", "no template file given")),
                 UsageHint().c_str());
    if (boxes)
        boxes->ShowError(MissingTemplateText(), nullptr);
    // The status is 2 whether or not a box was shown.
    return 2;
}
