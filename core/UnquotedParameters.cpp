/*
 * Feeds a template line through the scanner and token loop into a sink that carries one quote
 * state across the line's texts and definitions in order. Literal text moves that state at each
 * double quote and is checked reference by reference. Each definition is checked by its value
 * reference: the first unstarred reference in its value fields, or the one recorded for an earlier
 * definition that it refers back to. Errors from scanning or from reading a kind field are
 * swallowed, so the warnings found up to that point are returned.
 */
#include "core/UnquotedParameters.h"

#include "core/Exceptions.h"
#include "core/KindField.h"
#include "core/KindTable.h"
#include "core/StringList.h"
#include "core/TemplateWarnings.h"
#include "core/TokenLoop.h"

#include <array>
#include <string_view>

namespace {

// The names the start-up publishes for the parameters and the template; a starred one lists
// every parameter from its number on.
struct TReference {
    std::string Name;
    bool Starred = false;
};

// At most one suffix is stripped. "1:name" leaves "1" and is accepted unstarred, "1*" is accepted
// starred, and "1*:name" leaves "1*" shorter than the name and ending in "*", so it is refused.
std::optional<TReference> ParameterReference(const std::string& name)
{
    if (name == "CMDFORM_TEMPLATE" || name == "CMDFORM_DIR")
        return TReference{name, false};
    std::string_view number(name);
    static constexpr std::array<std::string_view, 4> parts = {":dir", ":name", ":stem", ":ext"};
    for (std::string_view part : parts) {
        if (number.ends_with(part)) {
            number.remove_suffix(part.size());
            break;
        }
    }
    if (!ParameterNumber(std::string(number)) || (number.size() < name.size() && number.ends_with('*')))
        return std::nullopt;
    return TReference{name, number.ends_with('*')};
}

// The parameter references in text, each with its position, read as the expansion reads them:
// a "%" that a later "%" closes.
template <typename TVisit> void ForEachReference(const std::string& text, TVisit visit)
{
    size_t pos = 0;
    while ((pos = text.find('%', pos)) != std::string::npos) {
        const size_t close = text.find('%', pos + 1);
        if (close == std::string::npos)
            return;
        // The name runs from just after the opening "%" to just before the closing one.
        if (const std::optional<TReference> reference = ParameterReference(text.substr(pos + 1, close - pos - 1))) {
            visit(*reference, pos);
            pos = close + 1;
        } else {
            // In "%foo%1%" the name "foo" is unknown, so the search restarts at the second "%" and
            // finds "%1%".
            pos = close; // an unknown name: its closing "%" may open the next reference
        }
    }
}

std::string Quoted(const std::string& name)
{
    return "\"%" + name + "%\"";
}

class TUnquotedFinder : public TTemplateSink {
public:
    std::vector<TPlacedWarning> Warnings;

    void AddText(const std::string& text, const TDataMask&) override
    {
        size_t from = 0;
        ForEachReference(text, [&](const TReference& reference, size_t at) {
            // Toggles the quote state for every double quote between the last reference and this
            // one, so the state is correct at the reference's "%".
            FollowQuotes(text, from, at);
            from = at;
            // A starred reference gets no warning here, whatever the quote state.
            if (!FQuoted && !reference.Starred)
                Warn(std::nullopt, "%" + reference.Name
                                       + "% stands outside double quotes: a blank in it would "
                                         "split it into several arguments; write "
                                       + Quoted(reference.Name));
        });
        // The rest of the text still moves the quote state, which the next text or definition
        // inherits.
        FollowQuotes(text, from, text.size());
    }

    void AddDefinition(const TStringList& fields, const std::vector<TDataMask>&, const TDefinitionPlace& place) override
    {
        std::optional<TReference> inValue;
        try {
            const TKindField kind = ReadKindField(fields[0]);
            inValue = kind.IsReference ? ReferencedValue(kind.Reference) : ValueReference(fields, kind.Letter, place);
        } catch (const Exception&) {
            // A kind field that fails to load is the loader's error to report.
        }
        // Pushed for every definition, even one whose kind failed, so entry n-1 belongs to
        // definition n.
        FValueReferences.push_back(inValue);
        // Only the literal text before the definition moves the quote state; the definition's own
        // bytes never do.
        if (inValue && !FQuoted && !inValue->Starred)
            Warn(place, "%" + inValue->Name
                            + "% in its value stands outside double quotes: a blank in it would "
                              "split the value into several arguments; write the definition in double quotes, \""
                            + place.Text + "\"");
    }

private:
    void FollowQuotes(const std::string& text, size_t from, size_t to)
    {
        for (size_t i = from; i < to; ++i)
            FQuoted ^= text[i] == '"';
    }

    std::optional<TReference> ReferencedValue(int number) const
    {
        // A back-reference to itself, a later definition or a number below 1 finds nothing.
        if (number < 1 || static_cast<size_t>(number) > FValueReferences.size())
            return std::nullopt;
        return FValueReferences[static_cast<size_t>(number) - 1];
    }

    // The first parameter in the definition's value fields. A starred list in a field's text
    // keeps its quotes as typed text does, wherever the definition stands.
    std::optional<TReference> ValueReference(const TStringList& fields, char letter, const TDefinitionPlace& place)
    {
        const TInputKind* kind = FindInputKind(letter);
        if (!kind)
            return std::nullopt;
        std::optional<TReference> found;
        // Fields 0 and 1 are the kind and the caption; only the fields that IsValueField picks are
        // searched.
        for (int i = 2; i < fields.Count(); ++i) {
            if (!IsValueField(*kind, i))
                continue;
            ForEachReference(fields[i], [&](const TReference& reference, size_t) {
                // Any later unstarred reference is ignored once the first has been found.
                if (reference.Starred && kind->Layout == TFieldLayout::TypedText)
                    WarnOnce(place, "%" + reference.Name
                                        + "% in a field's text arrives with its double quotes, "
                                          "as typed text does; write %"
                                        + reference.Name + "% outside the definition");
                else if (!found && !reference.Starred)
                    found = reference;
            });
        }
        return found;
    }

    void Warn(const std::optional<TDefinitionPlace>& place, std::string text)
    {
        Warnings.push_back({place, std::move(text)});
    }

    void WarnOnce(const TDefinitionPlace& place, std::string text)
    {
        // The same text for the same definition number is warned of only once, so a starred
        // reference repeated in several fields gives one warning.
        for (const TPlacedWarning& warning : Warnings) {
            if (warning.Text == text && warning.Place && warning.Place->Number == place.Number)
                return;
        }
        Warn(place, std::move(text));
    }

    // Flips at each double quote of the literal text; it starts outside quotes at the line's
    // start.
    bool FQuoted = false;
    std::vector<std::optional<TReference>> FValueReferences; // by definition number, from 1
};

} // namespace

std::vector<TPlacedWarning> UnquotedParameterWarnings(const std::string& line, TLeadByteRule rule)
{
    TUnquotedFinder finder;
    try {
        TScanner scanner(rule, [](char) {});
        scanner.SetScanInput(line);
        ConsumeTokens(scanner, finder);
    } catch (const Exception&) {
        // The loader reports the line's own fault.
    }
    return finder.Warnings;
}
