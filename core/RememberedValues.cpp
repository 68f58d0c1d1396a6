/*
 * Pairs the inputs of an opened dialog with the entries remembered for the template by their place
 * among the inputs that have a value, and builds the entries to keep after OK. OpenInputs comes
 * first and records each input's initial value. RecallValues then shows matching values and offers
 * lists, CollectValues gathers what to keep, and OfferHistories puts that back into the lists. A
 * secret or unreadable input stays in the list as a null entry, so every later input keeps its
 * index.
 */
#include "core/RememberedValues.h"

#include "core/Exceptions.h"
#include "core/KindField.h"
#include "core/TemplateError.h"

#include <algorithm>

namespace {

// "@" only moves the focus, so "Is" and "@Is" are the same kind.
bool SameKind(const std::string& remembered, const std::string& now)
{
    try {
        const TKindField a = ReadKindField(remembered);
        const TKindField b = ReadKindField(now);
        // A kind field that is a reference never matches, not even the same one.
        return !a.IsReference && !b.IsReference && a.Letter == b.Letter;
    } catch (const std::exception&) {
        return false; // a damaged kind field matches nothing
    }
}

const TRememberedInput* RememberedAt(const TRememberedTemplate* remembered, size_t index, const std::string& kind)
{
    if (!remembered || index >= remembered->Inputs.size() || !SameKind(remembered->Inputs[index].KindField, kind))
        return nullptr;
    return &remembered->Inputs[index];
}

std::vector<std::string> FirstOf(const std::vector<std::string>& values, size_t count)
{
    const auto end = values.begin() + static_cast<std::ptrdiff_t>(std::min(count, values.size()));
    return std::vector<std::string>(values.begin(), end);
}

// Example: value "b", history {"a", "b", "c"} and length 2 give {"b", "a"}. The resize cuts a
// pushed value when length is 0.
std::vector<std::string> WithInFront(const std::string& value, const std::vector<std::string>& history, size_t length)
{
    std::vector<std::string> result;
    if (!value.empty())
        result.push_back(value);
    for (const std::string& earlier : history) {
        if (result.size() >= length)
            break;
        if (!earlier.empty() && std::find(result.begin(), result.end(), earlier) == result.end())
            result.push_back(earlier);
    }
    result.resize(std::min(result.size(), length));
    return result;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lowercase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// An occurrence counts only with no ASCII letter on either side: "pin2" holds "pin", "spinner"
// does not.
bool HoldsWord(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
            return true;
    }
    return false;
}

} // namespace

bool CaptionNamesASecret(const std::string& caption)
{
    const std::string shown = Lowercase(ShownCaption(caption));
    // The two longer words count anywhere in the caption, so "passwords" matches too.
    return shown.find("password") != std::string::npos || shown.find("passphrase") != std::string::npos
           || HoldsWord(shown, "pin");
}

std::vector<TOpenedInput> OpenInputs(const std::vector<TRememberable*>& inputs)
{
    std::vector<TOpenedInput> opened;
    for (TRememberable* input : inputs) {
        // An input without a value takes no place, so the indexes match
        // TRememberedTemplate::Inputs, which holds only inputs with values.
        if (!input->HasValue())
            continue;
        if (CaptionNamesASecret(input->Caption())) {
            opened.push_back({nullptr, std::string()});
            continue;
        }
        try {
            opened.push_back({input, input->CurrentValue()});
        } catch (const Exception&) {
            // The command cannot be built while this input holds its initial entry; its place
            // is not taken by the next input either, which would then meet another's values.
            opened.push_back({nullptr, std::string()});
        }
    }
    return opened;
}

void RecallValues(const std::vector<TOpenedInput>& inputs, const TRememberedTemplate& remembered, size_t historyLength)
{
    for (size_t i = 0; i < inputs.size(); ++i) {
        TRememberable* input = inputs[i].Input;
        if (!input)
            continue;
        const TRememberedInput* entry = RememberedAt(&remembered, i, input->KindField());
        if (!entry)
            continue;
        if (entry->Initial == inputs[i].Initial)
            input->ShowRememberedValue(entry->Value);
        // The list is offered whatever the initial value; a historyLength of 0 offers none.
        if (historyLength > 0 && input->OffersHistory() && !entry->History.empty())
            input->OfferHistory(FirstOf(entry->History, historyLength));
    }
}

void OfferHistories(const std::vector<TOpenedInput>& inputs, const TRememberedTemplate& remembered,
                    size_t historyLength)
{
    for (size_t i = 0; i < inputs.size() && i < remembered.Inputs.size(); ++i) {
        TRememberable* input = inputs[i].Input;
        // No kind is checked here: each place's list is taken as it stands, which fits a
        // remembered that CollectValues made from these same inputs.
        if (input && historyLength > 0 && input->OffersHistory() && !remembered.Inputs[i].History.empty())
            input->OfferHistory(FirstOf(remembered.Inputs[i].History, historyLength));
    }
}

TRememberedTemplate CollectValues(const std::string& path, const std::vector<TOpenedInput>& inputs,
                                  const TRememberedTemplate* remembered, size_t historyLength)
{
    TRememberedTemplate collected;
    collected.Path = path;
    for (size_t i = 0; i < inputs.size(); ++i) {
        TRememberedInput entry;
        TRememberable* input = inputs[i].Input;
        // An input left out gets an empty entry, which keeps the later entries at their places.
        if (input) {
            entry.KindField = input->KindField();
            entry.Initial = inputs[i].Initial;
            entry.Value = input->CurrentValue();
            if (historyLength > 0 && input->OffersHistory()) {
                const TRememberedInput* earlier = RememberedAt(remembered, i, entry.KindField);
                // Without an entry of the same kind at this place, the list starts over with the
                // current value alone.
                entry.History =
                    WithInFront(entry.Value, earlier ? earlier->History : std::vector<std::string>(), historyLength);
            }
        }
        collected.Inputs.push_back(std::move(entry));
    }
    return collected;
}
