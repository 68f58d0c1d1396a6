#include "core/CommandJoin.h"

#include "core/CommandArguments.h"

void TCommandJoin::AppendLiteral(const std::string& text, const TDataMask& data)
{
    bool afterTemplateQuote = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i < data.size() && data[i]) {
            AppendValueByte(text[i]);
            afterTemplateQuote = false;
            continue;
        }
        EndValue();
        if (text[i] == kArgumentQuote) {
            // Two quotes the template writes side by side are its own: inside a stretch the
            // argument rule reads them as one literal quote, and so they stay.
            AppendTemplateQuote(afterTemplateQuote);
            afterTemplateQuote = true;
            continue;
        }
        FText += text[i];
        afterTemplateQuote = false;
    }
    EndValue();
}

void TCommandJoin::AppendValue(const std::string& value)
{
    for (char byte : value)
        AppendValueByte(byte);
    EndValue();
}

void TCommandJoin::AppendTemplateQuote(bool secondOfPair)
{
    if (FQuoted) {
        CloseStretch();
    } else if (secondOfPair) {
        FText += kArgumentQuote;
        FQuoted = true;
    } else {
        OpenStretch();
    }
}

void TCommandJoin::AppendValueByte(char byte)
{
    if (byte == kArgumentQuote) {
        if (!FQuoted) {
            OpenStretch();
            FValueStretch = true;
        }
        FText += kArgumentQuote; // two quotes inside a stretch: one literal quote
        FText += kArgumentQuote;
        return;
    }
    if (IsArgumentSeparator(byte))
        EndValue(); // outside the template's quotes a value's blank still separates
    FText += byte;
}

// A closing quote followed at once by an opening one would be read as a literal quote; the
// stretch simply goes on instead, which is what the two would mean.
void TCommandJoin::OpenStretch()
{
    if (FText.size() == FClosedAt)
        FText.pop_back();
    else
        FText += kArgumentQuote;
    FClosedAt = std::string::npos;
    FQuoted = true;
}

void TCommandJoin::CloseStretch()
{
    FText += kArgumentQuote;
    FClosedAt = FText.size();
    FQuoted = false;
    FValueStretch = false;
}

void TCommandJoin::EndValue()
{
    if (FValueStretch)
        CloseStretch();
}
