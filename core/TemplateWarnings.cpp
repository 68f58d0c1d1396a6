#include "core/TemplateWarnings.h"

#include "core/Exceptions.h"
#include "core/KindField.h"
#include "core/KindTable.h"
#include "core/TemplateError.h"

#include <array>
#include <string_view>

namespace {

// The text after the kind letter ("I" and the letter, after an optional "@"), which names
// nothing; none for a back-reference or a kind field that fails to load anyway.
std::string TextAfterKindLetter(const std::string& kind)
{
    try {
        const TKindField field = ReadKindField(kind);
        if (field.IsReference)
            return std::string();
        return kind.substr(field.Marked ? 3 : 2);
    } catch (const Exception&) {
        return std::string();
    }
}

// The kind a definition's kind field names; none for a back-reference or a field that fails to
// load anyway.
const TInputKind* KindOf(const std::string& kind)
{
    try {
        const TKindField field = ReadKindField(kind);
        return field.IsReference ? nullptr : FindInputKind(field.Letter);
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

std::vector<std::string> DefinitionWarnings(const TDefinitionPlace& place)
{
    std::vector<std::string> warnings;
    if (const std::string rest = TextAfterKindLetter(place.Kind); !rest.empty())
        warnings.push_back("\"" + rest + "\" after the kind letter is ignored (a \"|\" missing?)");
    const TInputKind* kind = KindOf(place.Kind);
    // Entries and values alternate after the caption; an entry that ends the list has no value.
    // Only later entries are warned about: the first one fails on OK at once, which is an error.
    const int entries = place.FieldCount - 2;
    if (kind && kind->Layout == TFieldLayout::Entries && entries > 1 && entries % 2 == 1)
        warnings.push_back("the last entry has no value: picking it fails on OK");
    return warnings;
}

std::optional<int> ParameterNumber(const std::string& name)
{
    const size_t digits = name.size() - (!name.empty() && name.back() == '*' ? 1 : 0);
    if (digits == 0 || digits > 9 || name[0] == '0')
        return std::nullopt;
    int number = 0;
    for (size_t i = 0; i < digits; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

std::string ParameterWarning(const std::string& name, int number, int given)
{
    return "%" + name + "% names parameter " + std::to_string(number) + ", but "
           + (given == 0 ? std::string("none was") : std::to_string(given) + (given == 1 ? " was" : " were"))
           + " given";
}

std::optional<int> ParameterOfName(const std::string& name)
{
    static constexpr std::array<std::string_view, 5> parts = {":dir", ":name", ":stem", ":ext", ":path"};
    std::string_view number = name;
    for (std::string_view part : parts) {
        if (number.ends_with(part)) {
            number.remove_suffix(part.size());
            break;
        }
    }
    return ParameterNumber(std::string(number));
}

std::optional<std::string> EachParameterWarning(const std::string& name)
{
    const std::optional<int> number = ParameterOfName(name);
    if (number && *number > 1)
        return "%" + name + "% names parameter " + std::to_string(*number)
               + ", but with --each every run has one parameter, %1%: it reaches each command as written";
    if (name == "1*")
        return std::string("%1*% with --each is the run's own parameter alone, quoted, not every parameter given");
    return std::nullopt;
}
