/*
 * Keeps the one installed translation function and fills numbered placeholders in a single
 * left-to-right pass over the text.
 */
#include "core/Translation.h"

#include <vector>

namespace {

TTranslateFunction gTranslate = nullptr;

} // namespace

void SetTranslateFunction(TTranslateFunction translate)
{
    gTranslate = translate;
}

std::string TranslatedText(const char* context, const char* text)
{
    return gTranslate ? gTranslate(context, text) : std::string(text);
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // Without a placeholder the index is out of range on purpose: "%3" with two arguments
        // gives index 2, so the "%" and then the "3" are copied as they stand.
        const size_t index = placeholder ? size_t(text[i + 1] - '1') : values.size();
        if (index < values.size()) {
            result += values[index];
            // Skips the digit that the argument replaced.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
