#pragma once
// TPathInput: a caption and a path field that completes from the file system; a leading "~"
// stands for the home folder, in completion and in the value.

#include "inputs/EditInput.h"

#include <string>

class TPathInput : public TEditInput {
public:
    /// home: the folder "~" stands for; empty leaves "~" as typed.
    TPathInput(QWidget* owner, const TStringList& fields, std::string home = {});

    std::string ToString() override;

private:
    std::string FHome;
};
