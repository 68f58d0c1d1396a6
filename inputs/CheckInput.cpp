/*
 * A check box whose caption is field 1. SetupControls drops fields 0 and 1, so field 2 becomes the
 * checked value and field 3, when present, the unchecked one. ToString, JoinTo and RunValue all
 * read the box's state against these values, and 2 and 3 name those original fields.
 */
#include "inputs/CheckInput.h"

#include "inputs/ByteText.h"
#include "inputs/ElidedText.h"

#include <QBoxLayout>

TCheckInput::TCheckInput(QWidget* owner, const TStringList& fields)
    : TStringizableInput(owner, fields), FCheckBox(CreateControl<TElidedCheckBox>(owner))
{
}

std::string TCheckInput::ToString()
{
    return FValues[FCheckBox->isChecked() ? 0 : 1];
}

QWidget* TCheckInput::GetFocusControl()
{
    return FCheckBox;
}

void TCheckInput::SetupControls()
{
    FCheckBox->setText(ShownText(FArgs[1], Locale()));
    Row()->addWidget(FCheckBox, 1, Qt::AlignTop);
    FCheckBox->show();
    FArgs.Delete(0);
    FArgs.Delete(0);
    FValues.Add(FArgs[0]);
    // Without field 3, the unchecked value is empty.
    FValues.Add(FArgs.Count() >= 2 ? FArgs[1] : std::string());
}

void TCheckInput::ShowRememberedValue(const std::string& value)
{
    if (FValues[0] == FValues[1])
        return;
    if (value == FValues[0])
        FCheckBox->setChecked(true);
    else if (value == FValues[1])
        FCheckBox->setChecked(false);
}

void TCheckInput::JoinTo(TCommandJoin& command)
{
    JoinField(command, ToString(), FCheckBox->isChecked() ? 2 : 3);
}

TRunValue TCheckInput::RunValue()
{
    return TRunValue::Picked(FCheckBox->isChecked() ? 2 : 3, true);
}
