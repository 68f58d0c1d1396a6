#pragma once
// The command line of one run of --each: the template's line expanded for that run's parameter
// alone, each input giving the value that the dialog's OK left it (TRunValue).

#include "core/ExpandEnvironment.h"
#include "core/Scanner.h"

#include <string>
#include <vector>

/// How one input of the dialog gives every run of --each its value. A value the template gave
/// (an initial text, an entry it offers, the value of the entry picked) is read again from each
/// run's own definition, so that it follows the run's parameter; a value the user typed holds
/// for every run.
struct TRunValue {
    enum class TSource {
        Nothing, ///< adds nothing (a radio group without a selected button)
        Typed,   ///< Text, the same in every run, joined as a typed value
        Given,   ///< the run's own field Field, joined as a typed value
        Picked,  ///< the run's own field Field, joined as the template's text (a picked entry's value)
    };
    TSource Source = TSource::Typed;
    std::string Text;
    int Field = 0;
    /// Given and Picked: a definition without field Field gives the empty text; otherwise it
    /// is the EStringListError the input itself gives.
    bool FieldMayLack = false;
    /// Given: a leading "~" stands for this folder (a path field); empty leaves it as written.
    std::string Home;

    static TRunValue Nothing() { return {TSource::Nothing, {}, 0, false, {}}; }
    static TRunValue Typed(std::string text) { return {TSource::Typed, std::move(text), 0, false, {}}; }
    /// A field the definition may leave out, as an initial text: the empty text then.
    static TRunValue Given(int field, std::string home = {})
    {
        return {TSource::Given, {}, field, true, std::move(home)};
    }
    static TRunValue Picked(int field, bool mayLack = false) { return {TSource::Picked, {}, field, mayLack, {}}; }
};

/// The command line of one run: line, the template's line as written, expanded through lookup
/// (which publishes the run's parameter as "1") and scanned by rule; each new input's value as
/// values says (one for each, in definition order), a back-reference repeating its input's
/// value in this run; joined as TAbstractStringFactory::MakeString joins. A definition the
/// values do not cover throws ETemplateError with its place.
std::string EachRunCommand(const std::string& line, TLeadByteRule rule, const TMarkedLookup& lookup,
                           const std::vector<TRunValue>& values);
