#pragma once
// TPathInput: a caption, a path field that completes from the file system, and a button that
// fills the field from the file chooser; a leading "~" stands for the home folder, in completion
// and in the value.

#include "inputs/EditInput.h"

#include <string>

class TBrowseButton;
class TFileChooser;

class TPathInput : public TEditInput {
public:
    /// chooser: the file chooser the button opens; none leaves the button without effect.
    /// home: the folder "~" stands for; empty leaves "~" as typed.
    TPathInput(QWidget* owner, const TStringList& fields, TFileChooser* chooser = nullptr, std::string home = {});

    std::string ToString() override;
    /// As a text field's, with the run's own "~" replaced.
    TRunValue RunValue() override;

protected:
    void SetupControls() override;

private:
    TBrowseButton* FBrowse;
    std::string FHome;
};
