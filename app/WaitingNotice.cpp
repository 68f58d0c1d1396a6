#include "app/WaitingNotice.h"

#include "app/MessageBoxes.h"

#include <QCoreApplication>

#include <cstdio>

TWaitingNotice::TWaitingNotice(TMessageBoxes* boxes) : FBoxes(boxes) {}

TWaitingNotice::~TWaitingNotice() = default;

void TWaitingNotice::Waiting(const std::string& path)
{
    const std::string message = "waiting for " + path + " to be written";
    std::fprintf(stderr, "cmdform: %s\n", message.c_str());
    std::fflush(stderr);
    if (FBoxes)
        FBox = FBoxes->ShowWaiting("cmdform is " + message + ".");
}

bool TWaitingNotice::KeepWaiting()
{
    QCoreApplication::processEvents();
    return !(FBox && FBox->Cancelled());
}

void TWaitingNotice::DoneWaiting()
{
    FBox.reset();
}
