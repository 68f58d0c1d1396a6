#include "core/TemplateError.h"

#include <algorithm>

std::string CutForMessage(const std::string& text, size_t limit)
{
    // A byte 10xxxxxx continues the character before it for at most three bytes; past that, or
    // where bytes are no UTF-8 at all, each byte counts, so that the cut always comes.
    size_t characters = 0;
    size_t cut = 0;    // where the first limit - 1 characters end
    size_t length = 0; // bytes of the current character
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continues = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && length > 0 && length < 4;
        if (continues) {
            ++length;
            continue;
        }
        length = 1;
        if (++characters == limit)
            cut = i;
        if (characters > limit)
            return text.substr(0, cut) + "…";
    }
    return text;
}

namespace {

// The bytes of the character that starts at text[i]: a byte 10xxxxxx continues the one before it
// for at most three bytes, the rule CutForMessage counts by.
size_t CharacterLength(const std::string& text, size_t i)
{
    size_t length = 1;
    while (i + length < text.size() && length < 4 && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

int ColumnOf(const std::string& line, size_t pos)
{
    int column = 1;
    for (size_t i = 0; i < pos && i < line.size(); i += CharacterLength(line, i))
        ++column;
    return column;
}

std::string DefinitionName(const TDefinitionPlace& place)
{
    return "definition " + std::to_string(place.Number) + " " + place.Text;
}

std::string TemplateMessage(const std::string& file, const std::optional<TDefinitionPlace>& place,
                            const std::string& what)
{
    if (!place)
        return LineMessage(file, 0, what);
    return LineMessage(file, place->FaultColumn > 0 ? place->FaultColumn : place->Column,
                       DefinitionName(*place) + ": " + what);
}

std::string LineMessage(const std::string& file, int column, const std::string& what)
{
    if (file.empty())
        return what;
    return file + (column > 0 ? ":1:" + std::to_string(column) : std::string()) + ": " + what;
}

std::string DefinitionPointer(const TDefinitionPlace& place)
{
    if (place.Column <= 0)
        return std::string();
    // A tab before the caret stays a tab, so that the caret lands under the same character
    // whatever the terminal's tab stops; a fault past the cut text points at its end.
    const int offset = std::max(place.FaultColumn - place.Column, 0);
    std::string pad;
    size_t i = 0;
    for (int column = 0; column < offset && i < place.Text.size(); ++column) {
        pad += place.Text[i] == '\t' ? '\t' : ' ';
        i += CharacterLength(place.Text, i);
    }
    return "  " + place.Text + "\n  " + pad + "^";
}

ETemplateError::ETemplateError(std::string cause, std::optional<TDefinitionPlace> place)
    : Exception(TemplateMessage(std::string(), place, cause)), FCause(std::move(cause)), FPlace(std::move(place))
{
}

ETemplateError::ETemplateError(std::string cause, TDefinitionPlace place, std::string hint)
    : Exception(std::string()), FCause(std::move(cause)), FPlace(std::move(place)), FHint(std::move(hint))
{
    SetMessage(TemplateMessage(std::string(), FPlace, Explained()));
}

void ETemplateError::SetFile(const std::string& file)
{
    SetMessage(TemplateMessage(file, FPlace, Explained()));
}

EInputError::EInputError(std::string cause, TDefinitionPlace place)
    : Exception(ShownCaption(place.Caption).empty() ? DefinitionName(place) + ": " + cause
                                                    : ShownCaption(place.Caption) + ": " + cause),
      FCause(std::move(cause)), FPlace(std::move(place))
{
}

std::string ShownCaption(const std::string& caption)
{
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}
