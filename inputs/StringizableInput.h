#pragma once
// TStringizableInput: an input of the dialog; owns one row and yields the row's current value.

#include "core/AbstractStringFactory.h"
#include "core/EachRun.h"
#include "core/KindTable.h"
#include "core/MarkedText.h"
#include "core/RememberedValues.h"
#include "core/StringList.h"

#include <vector>

class QBoxLayout;
class QWidget;
class TLocale;

class TStringizableInput : public TStringizable, public TRememberable {
public:
    /// Copies the definition's fields; field 0 is the kind field. Controls are created hidden,
    /// owned by owner, and placed only by Attach.
    TStringizableInput(QWidget* owner, const TStringList& fields);
    virtual ~TStringizableInput();

    /// The control that takes the focus when the definition is marked with "@", or none.
    /// Answers before Attach too.
    virtual QWidget* GetFocusControl() = 0;

    /// Checks the field count, appends the row to container's vertical box, lays out the
    /// controls and fixes the row's height to its lowest control. Returns the container for
    /// the next input (the same box).
    QWidget* Attach(QWidget* container);

    /// The kind the input was made as (CreateInputOfKind), whose entry in the kind table says
    /// how many fields it needs. kind must outlive the input.
    void SetKind(const TInputKind& kind) { FKind = &kind; }
    /// The character set of the definition's bytes and of the values given back; UTF-8 until
    /// set. locale must outlive the input. Set before Attach.
    void SetLocale(const TLocale& locale) { FLocale = &locale; }
    /// Which bytes of each field came from a parameter (one mask per field); none by default.
    void SetFieldData(std::vector<TDataMask> data) { FFieldData = std::move(data); }
    /// How each run of --each gets this input's value as it stands now (core/EachRun): by
    /// default the value itself, for every run.
    virtual TRunValue RunValue() { return TRunValue::Typed(ToString()); }
    /// Remembered values: by default an input gives none and offers no list.
    std::string KindField() const override { return FKindField; }
    std::string Caption() const override { return FCaption; }
    bool HasValue() const override { return false; }
    std::string CurrentValue() override { return ToString(); }
    void ShowRememberedValue(const std::string&) override {}
    bool OffersHistory() const override { return false; }
    void OfferHistory(const std::vector<std::string>&) override {}

protected:
    /// Creates the kind's layout inside FPanel; called once, by Attach.
    virtual void SetupControls() = 0;
    /// The least number of fields the definition needs after the kind field: its kind's
    /// MinFields; an input made without a kind needs its caption.
    virtual int MinArgCount() { return FKind ? FKind->MinFields : 1; }

    /// A hidden control owned by owner, for a kind's constructor.
    template <typename TControl> static TControl* CreateControl(QWidget* owner)
    {
        auto* control = new TControl(owner);
        control->hide();
        return control;
    }

    QBoxLayout* Row() const;
    /// Joins value, which is field number field of the definition (a menu's, a radio button's
    /// or a check box's value), as the template's own text: the user only picks it, so the
    /// double quotes the template wrote in it are syntax, while a parameter's bytes stay data.
    void JoinField(TCommandJoin& command, const std::string& value, int field) const;
    const TLocale& Locale() const { return *FLocale; }

    QWidget* FPanel;
    TStringList FArgs;

private:
    static const TLocale& Utf8Locale();
    static void DropPolishAndLayoutRequests(QWidget* panel);

    const TLocale* FLocale;
    const TInputKind* FKind = nullptr;
    const std::string FKindField; // field 0, which kinds delete from FArgs
    const std::string FCaption;   // field 1, likewise
    std::vector<TDataMask> FFieldData;
};
