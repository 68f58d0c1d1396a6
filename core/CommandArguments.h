#pragma once
// The double-quote rules of a command line: SplitCommandLine cuts it into a program part and a
// parameter part, SplitArguments turns either part into single arguments.

#include <string>
#include <vector>

/// The bytes the argument rule reads: a double quote opens or closes a stretch, a blank or tab
/// outside one separates arguments. The join writes values by the same two.
inline constexpr char kArgumentQuote = '"';
inline bool IsArgumentSeparator(char c)
{
    return c == ' ' || c == '\t';
}

/// Blanks and tabs outside double quotes separate arguments. A double quote opens or closes a
/// quoted stretch and is removed; inside a stretch two double quotes in a row are one literal
/// double quote, and a stretch that is never closed runs to the end. A quoted empty stretch is an
/// empty argument. Every other byte, backslash included, is taken literally.
std::vector<std::string> SplitArguments(const std::string& text);

struct TCommandParts {
    std::string Program;
    std::string Parameters;
};

/// Splits at the first blank or tab outside a double-quoted stretch; the separator belongs to
/// neither part, and both keep their bytes, quotes included. Stretches are read as SplitArguments
/// reads them: two double quotes in a row inside a stretch stand for one and leave it open, so the
/// program part is the same name the argument rule makes of it. Without a separator the parameter
/// part is empty.
TCommandParts SplitCommandLine(const std::string& command);
