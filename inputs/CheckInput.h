#pragma once
// TCheckInput: a check box that adds one value when checked and another when not.

#include "inputs/StringizableInput.h"

class QCheckBox;

class TCheckInput : public TStringizableInput {
public:
    TCheckInput(QWidget* owner, const TStringList& fields);

    std::string ToString() override;
    /// The value as the template's own text (JoinField).
    void JoinTo(TCommandJoin& command) override;
    /// The value of the box's state as each run's definition gives it.
    TRunValue RunValue() override;
    QWidget* GetFocusControl() override;

    bool HasValue() const override { return true; }
    /// Checked for the checked value, unchecked for the other; unchanged for anything else, or
    /// when both values are the same and the state cannot be told.
    void ShowRememberedValue(const std::string& value) override;

protected:
    /// Needs field 2, the checked value: without it EStringListError (index 0) is thrown.
    void SetupControls() override;

private:
    QCheckBox* FCheckBox;
    TStringList FValues; // the checked value, then the unchecked value
};
