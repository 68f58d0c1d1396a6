#include "core/TemplateError.h"

std::string CutForMessage(const std::string& text, size_t limit)
{
    // A byte 10xxxxxx continues the character before it for at most three bytes; past that, or
    // where bytes are no UTF-8 at all, each byte counts, so that the cut always comes.
    size_t characters = 0;
    size_t cut = 0; // where the first limit - 1 characters end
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

std::string DefinitionName(const TDefinitionPlace& place)
{
    return "definition " + std::to_string(place.Number) + " " + place.Text;
}

std::string TemplateMessage(const std::string& file, const std::optional<TDefinitionPlace>& place,
                            const std::string& what)
{
    std::string message = file.empty() ? std::string() : file + ": ";
    if (place)
        message += DefinitionName(*place) + ": ";
    return message + what;
}

ETemplateError::ETemplateError(std::string cause, std::optional<TDefinitionPlace> place)
    : Exception(TemplateMessage(std::string(), place, cause)), FCause(std::move(cause)), FPlace(std::move(place))
{
}

void ETemplateError::SetFile(const std::string& file)
{
    SetMessage(TemplateMessage(file, FPlace, FCause));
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
