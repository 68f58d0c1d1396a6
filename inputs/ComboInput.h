#pragma once
// TComboInput: a caption and an editable combo box; adds the text the box shows, typed or picked.

#include "inputs/ByteText.h"
#include "inputs/StringizableInput.h"

#include <vector>

class QComboBox;
class QLabel;

class TComboInput : public TStringizableInput {
public:
    TComboInput(QWidget* owner, const TStringList& fields);

    std::string ToString() override;
    QWidget* GetFocusControl() override;
    /// An entry of the template's, picked or typed again, follows each run; any other text holds.
    TRunValue RunValue() override;

    bool HasValue() const override { return true; }
    /// Picks the entry that has the value; an editable box shows any other value as typed.
    void ShowRememberedValue(const std::string& value) override;
    /// An editable box adds the values it does not hold to its list, after the template's.
    bool OffersHistory() const override { return FEditable; }
    void OfferHistory(const std::vector<std::string>& values) override;

protected:
    /// A pick-only box when not editable.
    TComboInput(QWidget* owner, const TStringList& fields, bool editable);

    void SetupControls() override;

    QComboBox* FComboBox;
    QLabel* FLabel;

private:
    void MakeEditable();
    int EntryOf(const std::string& value) const;

    const bool FEditable;
    std::vector<TByteText> FEntries; // the template's, then the values used last
    size_t FTemplateEntries = 0;
    TByteText FRememberedText; // a remembered value that is none of the entries
};
