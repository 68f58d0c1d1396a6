/*
 * Parses a definition's kind field into a new input's letter, with an optional "@" focus mark, or
 * into the number of an earlier input.
 */
#include "core/KindField.h"

#include "core/Convert.h"
#include "core/Exceptions.h"
#include "core/TemplateError.h"

namespace {

// A character of the kind field; reading beyond its end is a range error.
char KindChar(const std::string& kind, size_t index)
{
    if (index >= kind.size())
        throw ERangeError("Range check error");
    return kind[index];
}

} // namespace

TKindField ReadKindField(const std::string& kind)
{
    TKindField field;
    const char first = KindChar(kind, 0);
    field.Marked = first == '@';
    // Example: "@Ie" gives Marked and the letter 'e'; "@x" throws ETemplateError, since only 'I'
    // may follow "@".
    if ((field.Marked && KindChar(kind, 1) == 'I') || first == 'I') {
        field.Letter = KindChar(kind, field.Marked ? 2 : 1);
        return field;
    }
    if (first >= '0' && first <= '9') {
        field.IsReference = true;
        field.Reference = StrToInt(kind);
        return field;
    }
    throw ETemplateError(kind + "Unknown Command");
}
