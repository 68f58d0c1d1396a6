#pragma once
// TMenuInput: a caption and a pick-only list whose shown texts stand for other values.

#include "inputs/ComboInput.h"

class TMenuInput : public TComboInput {
public:
    /// Moves the value fields 3, 5, 7, … into FValues; fields 2, 4, 6, … stay as the shown texts.
    TMenuInput(QWidget* owner, const TStringList& fields);

    /// The value at the position of the picked entry; EStringListError when it has none.
    std::string ToString() override;
    /// The value as the template's own text (JoinField).
    void JoinTo(TCommandJoin& command) override;
    /// The picked entry's value as each run's definition gives it.
    TRunValue RunValue() override;
    /// Picks the first entry with that value; without one the pick stays.
    void ShowRememberedValue(const std::string& value) override;

private:
    TStringList FValues;
};
