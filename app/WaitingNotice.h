#pragma once
// TWaitingNotice: says that a template file keeps cmdform waiting (a FIFO nobody writes to yet),
// on standard error and in a box whose Cancel ends the wait.

#include "platform/FileReader.h"

#include <memory>

class TMessageBoxes;
class TWaitingBox;

class TWaitingNotice : public TReadWaiting {
public:
    /// boxes: where the box is shown; none (for --check) says it on standard error only.
    explicit TWaitingNotice(TMessageBoxes* boxes);
    ~TWaitingNotice() override;

    void Waiting(const std::string& path) override;
    /// Lets the box take its keys and clicks; false once its Cancel was pressed.
    bool KeepWaiting() override;
    void DoneWaiting() override;

private:
    TMessageBoxes* FBoxes;
    std::unique_ptr<TWaitingBox> FBox;
};
