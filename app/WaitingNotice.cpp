/*
 * Reports a wait on a template file. Waiting prints to standard error and, when boxes were given,
 * opens a waiting box. KeepWaiting lets that box run and reads its Cancel, and DoneWaiting closes
 * the box.
 */
#include "app/WaitingNotice.h"

#include "app/MessageBoxes.h"
#include "core/Translation.h"

#include <QCoreApplication>

#include <cstdio>

TWaitingNotice::TWaitingNotice(TMessageBoxes* boxes) : FBoxes(boxes) {}

TWaitingNotice::~TWaitingNotice() = default;

void TWaitingNotice::Waiting(const std::string& path)
{
    std::fprintf(stderr, "cmdform: %s\n",
                 WithArguments(TranslatedText("TWaitingNotice", "waiting for %1 to be written"), {path}).c_str());
    std::fflush(stderr);
    if (FBoxes)
        FBox = FBoxes->ShowWaiting(
            WithArguments(TranslatedText("TWaitingNotice", "cmdform is waiting for %1 to be written."), {path}));
}

bool TWaitingNotice::KeepWaiting()
{
    // Pending events are handled here, so the box can paint and see a Cancel click between the
    // checks.
    QCoreApplication::processEvents();
    return !(FBox && FBox->Cancelled());
}

void TWaitingNotice::DoneWaiting()
{
    FBox.reset();
}
