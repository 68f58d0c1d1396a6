#include "core/CommandJoin.h"

void TCommandJoin::AppendLiteral(const std::string& text, const TDataMask& data)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (i < data.size() && data[i]) {
            AppendValueByte(text[i]);
            continue;
        }
        if (text[i] == '"')
            FQuoted = !FQuoted;
        FText += text[i];
    }
}

void TCommandJoin::AppendValue(const std::string& value)
{
    for (char byte : value)
        AppendValueByte(byte);
}

void TCommandJoin::AppendValueByte(char byte)
{
    if (FQuoted && byte == '"')
        FText += byte;
    FText += byte;
}
