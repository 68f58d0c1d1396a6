#pragma once
// TEditInput: a caption and a single-line text field; adds the field's text.

#include "inputs/ByteText.h"
#include "inputs/StringizableInput.h"

#include <vector>

class QLabel;
class QLineEdit;
class THistoryList;

class TEditInput : public TStringizableInput {
public:
    TEditInput(QWidget* owner, const TStringList& fields);

    std::string ToString() override;
    QWidget* GetFocusControl() override;
    /// The template's initial text, unchanged, follows each run; any other text holds.
    TRunValue RunValue() override;

    bool HasValue() const override { return true; }
    void ShowRememberedValue(const std::string& value) override;
    bool OffersHistory() const override { return true; }
    void OfferHistory(const std::vector<std::string>& values) override;
    /// The list of values used last, once offered.
    THistoryList* History() const { return FHistory; }

protected:
    /// For kinds whose field is a special line edit.
    TEditInput(QWidget* owner, const TStringList& fields, QLineEdit* edit);

    void SetupControls() override;

    QLineEdit* FEdit;
    QLabel* FLabel;

private:
    const TByteText& KnownText(const std::string& value);

    /// The texts whose exact bytes are known: the remembered value, the template's, the list's. A
    /// shown text that is one of them gives its bytes; any other text is encoded anew.
    std::vector<TByteText> FKnownTexts;
    THistoryList* FHistory = nullptr;
};
