/*
 * Copies text byte by byte, keeping bytes a URL may hold bare and existing percent escapes, and
 * writing any other byte as "%" with two capital hex digits.
 */
#include "core/UrlEscape.h"

#include <cstring>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool MayStandBare(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // strchr would also find the terminating NUL, which must be escaped like any control byte.
    return c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

bool StartsEscape(const std::string& text, size_t i)
{
    // Both hex digits must be present: a trailing "%4" fails this and comes out as "%254".
    return text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]);
}

} // namespace

std::string EscapeUrl(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string url;
    url.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (MayStandBare(c) || StartsEscape(text, i)) {
            url += c;
        } else {
            // Unsigned, so a high byte splits correctly: 0xE9 gives "%E9", and a blank gives
            // "%20".
            const auto byte = static_cast<unsigned char>(c);
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        }
    }
    return url;
}
