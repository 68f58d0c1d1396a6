/*
 * Turns the cause text of a definition's failure into a hint. ExplainDefinitionError matches the
 * cause string and the first (kind) field, then hands off to ExplainReference for fields that
 * start with a digit, to ExplainUnknownKind for unknown kinds, or to ExplainFields for a known
 * kind's fields. Each hint names a field index and a byte offset into it, or field -1 for an
 * offset from the definition's "<". ExplainUnclosedDefinition works alone, finding a double quote
 * left open in a definition the line never closes.
 */
#include "core/DefinitionHints.h"

#include "core/Exceptions.h"
#include "core/KindField.h"
#include "core/KindTable.h"
#include "core/StringList.h"
#include "core/TemplateError.h"

namespace {

// What a kind field may be, from the table of kinds.
std::string KindRule()
{
    return "I and one of " + InputKindLetterList()
           + " (\"@\" in front gives it the focus), or the number of an earlier definition";
}

// A field in quotes, cut to a line's length.
std::string Quoted(const std::string& text)
{
    return "\"" + CutForMessage(text) + "\"";
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A kind field that reads as "I" and a letter: where the letter is.
size_t LetterOffset(const std::string& kind)
{
    // An "@" in front shifts the letter one place: "Ix" has it at 1, "@Ix" at 2.
    return kind[0] == '@' ? 2 : 1;
}

TDefinitionHint ExplainReference(const std::string& kind, int definitionsBefore)
{
    // Counts the leading digits; the first non-digit is where the hint points.
    size_t digits = 0;
    while (digits < kind.size() && IsDigit(kind[digits]))
        ++digits;
    // A non-digit after the number means the field is more than a reference. A field starting with
    // "0x" or "0X" is left for ReadKindField to judge.
    if (digits < kind.size() && !StartsWith(kind, "0x") && !StartsWith(kind, "0X"))
        return {"a back-reference is the number of an earlier definition and nothing else; "
                "a \"|\" separates the fields",
                0, digits};
    int number = 0;
    // Any exception while reading the number is reported as a number out of range.
    try {
        number = ReadKindField(kind).Reference;
    } catch (const Exception&) {
        return {"a back-reference is the number of an earlier definition, at most 2147483647", 0, 0};
    }
    if (number < 1)
        return {"definitions are counted from 1", 0, 0};
    // A reference to an existing earlier definition is valid, so the empty hint adds nothing.
    if (number <= definitionsBefore)
        return {};
    // Example: definitionsBefore 3 and reference 5 give "there are only 3 definitions before this
    // one".
    const std::string before = definitionsBefore == 0   ? std::string("there is no definition before this one")
                               : definitionsBefore == 1 ? std::string("there is only 1 definition before this one")
                                                        : "there are only " + std::to_string(definitionsBefore)
                                                              + " definitions before this one";
    return {before + "; back-references count every definition, captions included", 0, 0};
}

TDefinitionHint ExplainUnknownKind(const std::string& field, const std::string& written)
{
    // written.substr(1) drops the definition's own "<", so the suggestion is "<<>" followed by the
    // rest of the definition as written.
    if (field[0] == '<')
        return {"<<> stands for \"<\" only as a whole; to write \"<\" before a definition, write <<>"
                    + written.substr(1),
                0, 0};
    // A field not starting with "I" or "@I" is no creating kind at all, so the hint points at its
    // start.
    const bool creating = field[0] == 'I' || StartsWith(field, "@I");
    if (!creating)
        return {Quoted(field) + " is no kind: a definition starts with " + KindRule(), 0, 0};
    const size_t letter = LetterOffset(field);
    const std::string named = Quoted(field.substr(0, letter + 1)) + " is no kind: " + KindRule();
    const char c = field[letter];
    // The lower-case note is added only when the letter's lower-case form is a known kind letter.
    if (c >= 'A' && c <= 'Z' && FindInputKind(static_cast<char>(c - 'A' + 'a')))
        return {named + "; kind letters are lower case", 0, letter};
    return {named, 0, letter};
}

TDefinitionHint ExplainFields(const std::string& cause, const TStringList& fields, const TInputKind& kind)
{
    const std::string& field = fields[0];
    const size_t letter = LetterOffset(field);
    const std::string needs = std::string(kind.Name) + " needs " + kind.Needs + ": " + kind.Form;
    // Bytes glued to the kind letter, as in "Ixabc", are the fault; the offset points just past
    // the letter.
    if (field.size() > letter + 1)
        return {Quoted(field.substr(letter + 1)) + " follows the kind letter without a \"|\"; " + needs, 0, letter + 1};
    // Too few fields is recognised only by these two cause texts; any other cause adds no hint.
    const bool tooFew =
        StartsWith(cause, "List index out of bounds") || cause.find("needs at least") != std::string::npos;
    if (!tooFew)
        return {};
    // The hint points at the end of the last field, where a further field would go.
    const int last = fields.Count() - 1;
    return {needs, last, fields[last].size()};
}

} // namespace

TDefinitionHint ExplainDefinitionError(const std::string& cause, const TStringList& fields, int definitionsBefore,
                                       const std::string& written)
{
    const std::string& field = fields[0];
    // For this cause the kind field is the fault: it is empty, or it holds no kind letter.
    if (cause == "Range check error") {
        // An empty field that is the only one is an empty definition, pointed at from its "<".
        if (field.empty())
            return fields.Count() == 1
                       ? TDefinitionHint{"an empty definition; write <<> for a literal \"<\"", -1, 0}
                       : TDefinitionHint{"the kind field is empty: a definition starts with " + KindRule(), 0, 0};
        return {Quoted(field) + " has no kind letter: a definition starts with " + KindRule(), 0, field.size()};
    }
    // A leading digit makes the field a back-reference.
    if (!field.empty() && IsDigit(field[0]))
        return ExplainReference(field, definitionsBefore);
    if (field.empty())
        return {};
    if (EndsWith(cause, "Unknown Command"))
        return ExplainUnknownKind(field, written);
    const bool creating = field[0] == 'I' || StartsWith(field, "@I");
    // Only a creating field long enough to hold a letter is looked up; an unknown letter, or any
    // other field, gives no hint.
    const TInputKind* kind =
        creating && field.size() > LetterOffset(field) ? FindInputKind(field[LetterOffset(field)]) : nullptr;
    return kind ? ExplainFields(cause, fields, *kind) : TDefinitionHint{};
}

TDefinitionHint ExplainUnclosedDefinition(const std::string& definition, int column)
{
    const std::string unclosed =
        "the definition that starts at column " + std::to_string(column) + " is not closed with \">\"";
    // A double quote opens a stretch in which "|" and ">" neither separate nor close.
    size_t open = std::string::npos;
    // The scan starts after the "<" and toggles at each quote, so open ends as the last unpaired
    // quote, or npos when all quotes pair up. Quotes at 3 and 7 give npos; quotes at 3, 7 and 9
    // give 9.
    for (size_t i = 1; i < definition.size(); ++i) {
        if (definition[i] == '"')
            open = open == std::string::npos ? i : std::string::npos;
    }
    // With no quote left open, the hint points at the "<" itself.
    if (open == std::string::npos)
        return {unclosed, -1, 0};
    return {unclosed
                + "; the double quote here opens a stretch that runs to the end of the line, in which "
                  "\">\" closes nothing",
            -1, open};
}
