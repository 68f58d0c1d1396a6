#include "inputs/EditInput.h"

#include "inputs/ElidedText.h"
#include "inputs/HistoryList.h"
#include "inputs/LabelFieldRow.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

TEditInput::TEditInput(QWidget* owner, const TStringList& fields)
    : TEditInput(owner, fields, CreateControl<QLineEdit>(owner))
{
}

TEditInput::TEditInput(QWidget* owner, const TStringList& fields, QLineEdit* edit)
    : TStringizableInput(owner, fields), FEdit(edit), FLabel(CreateControl<TElidedLabel>(owner))
{
    // A line edit keeps 32767 characters unless told otherwise, and would cut a longer value
    // from the template without a sign: the command gets the value whole.
    FEdit->setMaxLength(std::numeric_limits<int>::max());
}

std::string TEditInput::ToString()
{
    const QString text = FEdit->text();
    for (const TByteText& known : FKnownTexts) {
        if (known.Shown() == text)
            return known.ValueOf(text);
    }
    return LocaleBytes(text, Locale());
}

TRunValue TEditInput::RunValue()
{
    const std::string initial = FArgs.Count() > 2 ? FArgs[2] : std::string();
    if (TEditInput::ToString() == initial)
        return TRunValue::Given(2);
    return TRunValue::Typed(ToString());
}

QWidget* TEditInput::GetFocusControl()
{
    return FEdit;
}

void TEditInput::SetupControls()
{
    SetupLabelAndField(Row(), FLabel, FEdit, ShownText(FArgs[1], Locale()));
    if (FArgs.Count() > 2) {
        FKnownTexts.emplace_back(FArgs[2], Locale());
        FEdit->setText(FKnownTexts.back().Shown());
    }
}

void TEditInput::ShowRememberedValue(const std::string& value)
{
    FKnownTexts.insert(FKnownTexts.begin(), TByteText(value, Locale()));
    FEdit->setText(FKnownTexts.front().Shown());
}

void TEditInput::OfferHistory(const std::vector<std::string>& values)
{
    if (!FHistory)
        FHistory = new THistoryList(FEdit);
    QStringList shown;
    for (const std::string& value : values)
        shown << KnownText(value).Shown();
    FHistory->SetValues(shown);
}

// The list is offered again after each Shift+OK: a value known already is not added twice.
const TByteText& TEditInput::KnownText(const std::string& value)
{
    for (const TByteText& known : FKnownTexts) {
        if (known.ValueOf(known.Shown()) == value)
            return known;
    }
    FKnownTexts.emplace_back(value, Locale());
    return FKnownTexts.back();
}
