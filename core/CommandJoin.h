#pragma once
// TCommandJoin: the command line being joined from its pieces. The template's own double quotes
// open and close stretches; a value's bytes arrive as they are and never change the stretch the
// rest of the line is in, so the argument rule (SplitArguments) gives every value back.

#include "core/MarkedText.h"

#include <string>

class TCommandJoin {
public:
    /// Template text: each of its double quotes opens or closes a stretch, and two of them side by
    /// side inside a stretch are one literal quote, as the argument rule reads them. Its data
    /// bytes (parameters) are written as a value's are.
    void AppendLiteral(const std::string& text, const TDataMask& data);
    /// A value: each byte arrives literally. Inside a stretch a double quote is written twice;
    /// outside, a stretch is opened around it and closed again before the next blank or tab (which
    /// still separates arguments) and at the value's end.
    void AppendValue(const std::string& value);

    const std::string& Text() const { return FText; }

private:
    void AppendTemplateQuote(bool secondOfPair);
    void AppendValueByte(char byte);
    void OpenStretch();
    void CloseStretch();
    void EndValue();

    std::string FText;
    bool FQuoted = false;
    bool FValueStretch = false; ///< the open stretch was opened for a value, outside the template's
    /// FText's size right after the last closing quote: an opening quote written there would pair
    /// with it into a literal quote, so the stretch is kept open instead.
    size_t FClosedAt = std::string::npos;
};
