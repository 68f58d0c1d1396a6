/*
 * Parses a whole string as a 32-bit integer. Decimal or 0x-prefixed hexadecimal digits are
 * gathered into a 64-bit accumulator, and the limit is checked after each digit.
 */
#include "core/Convert.h"

#include "core/Exceptions.h"

#include <cstdint>

namespace {

[[noreturn]] void ThrowNotAnInteger(const std::string& text)
{
    throw EConvertError("'" + text + "' is not a valid integer value");
}

int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A digit too large for the base is rejected, so 'a' in decimal gives -1.
    return value < base ? value : -1;
}

} // namespace

int StrToInt(const std::string& text)
{
    // A bare "0x" is not read as hex, since the size must exceed 2; it falls to decimal and fails
    // on the 'x'.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const int base = hex ? 16 : 10;
    const uint64_t limit = hex ? UINT32_MAX : INT32_MAX;
    const size_t first = hex ? 2 : 0;
    if (text.size() <= first)
        ThrowNotAnInteger(text);

    uint64_t value = 0;
    for (size_t i = first; i < text.size(); ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0)
            ThrowNotAnInteger(text);
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        // Checking at each step keeps the 64-bit value small: it never exceeds limit times 16 plus
        // 15.
        if (value > limit)
            ThrowNotAnInteger(text);
    }
    // Hex values above INT32_MAX wrap through uint32_t, so 0x80000000 gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}
