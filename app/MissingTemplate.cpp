#include "app/MissingTemplate.h"

#include "app/MessageBoxes.h"
#include "app/Options.h"

#include <cstdio>

bool MissingTemplateNeedsBox(bool check, bool stderrIsTerminal, bool displayConfigured)
{
    return !check && !stderrIsTerminal && displayConfigured;
}

std::string MissingTemplateText()
{
    return "cmdform needs a template file, and none was given.\n\n"
           "Open a template (a .cmdform file) with cmdform: double-click it in the file manager, "
           "or choose cmdform under \"Open With\". In a terminal:\n\n"
           "    cmdform TEMPLATE-FILE [ARGUMENT]...";
}

int ReportMissingTemplate(TMessageBoxes* boxes)
{
    std::fprintf(stderr, "cmdform: no template file given\n%s", UsageHint().c_str());
    if (boxes)
        boxes->ShowError(MissingTemplateText(), nullptr);
    return 2;
}
