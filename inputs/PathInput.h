#pragma once
// TPathInput: a caption, a path field that completes from the file system, and a button that
// fills the field from the file chooser.

#include "inputs/EditInput.h"

class TBrowseButton;
class TFileChooser;

class TPathInput : public TEditInput {
public:
    /// chooser: the file chooser the button opens; none leaves the button without effect.
    TPathInput(QWidget* owner, const TStringList& fields, TFileChooser* chooser = nullptr);

protected:
    void SetupControls() override;

private:
    TBrowseButton* FBrowse;
};
