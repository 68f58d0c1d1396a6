#pragma once
// TCommandJoin: the command line being joined from its pieces, with the double-quote state that
// the template's own quotes set, so that a value keeps its double quotes inside a quoted stretch.

#include "core/MarkedText.h"

#include <string>

class TCommandJoin {
public:
    /// Template text: each of its double quotes opens or closes a stretch (a doubled one inside a
    /// stretch does both, and so leaves it open, as the argument rule reads it). Its data bytes
    /// (parameters) are written as values are.
    void AppendLiteral(const std::string& text, const TDataMask& data);
    /// A value: inside a stretch each double quote is written twice, which the argument rule reads
    /// back as one; outside, the value goes in as it is. It never opens or closes a stretch.
    void AppendValue(const std::string& value);

    const std::string& Text() const { return FText; }

private:
    void AppendValueByte(char byte);

    std::string FText;
    bool FQuoted = false;
};
