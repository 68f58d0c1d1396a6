#include "core/MarkedText.h"

std::string DoubleDataBytes(const std::string& text, const TDataMask& data, char byte)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == byte && i < data.size() && data[i])
            result += byte;
    }
    return result;
}
