#pragma once
// TRadioInput: a captioned group of radio buttons in two columns; adds the selected button's value.

#include "inputs/StringizableInput.h"

class QButtonGroup;
class QGroupBox;

class TRadioInput : public TStringizableInput {
public:
    TRadioInput(QWidget* owner, const TStringList& fields);

    /// Empty while no button is selected; EStringListError for a button without a value.
    std::string ToString() override;
    /// The value as the template's own text (JoinField).
    void JoinTo(TCommandJoin& command) override;
    /// The selected button's value as each run's definition gives it; nothing without one.
    TRunValue RunValue() override;
    /// The group itself before the buttons exist, then the selected button.
    QWidget* GetFocusControl() override;

    bool HasValue() const override { return true; }
    /// Selects the first button with that value; without one the selection stays.
    void ShowRememberedValue(const std::string& value) override;

protected:
    void SetupControls() override;

private:
    int ItemIndex() const;
    void AddButtons();

    QGroupBox* FRadioGroup;
    QButtonGroup* FButtons; // the buttons in entry order, each with its index as id
    TStringList FValues;
};
