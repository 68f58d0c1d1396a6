#pragma once
// What --check finds in a template line's literal text, as written: a first line that cannot be
// the template, a double quote never closed, single quotes used as a shell would, a lone ">".

#include <optional>
#include <string>
#include <vector>

/// A finding with its column in the line as written (from 1).
struct TColumnNote {
    int Column;
    std::string Text;
};

/// The error of a first line that is blank or starts with "#": only the first line is the
/// template, so OK would run nothing, or a program named "#…".
std::optional<TColumnNote> FirstLineError(const std::string& line);

/// The warnings about the literal text outside definitions: a double quote that the line never
/// closes, a word in single quotes (which cmdform passes as ordinary characters), a lone ">"
/// (with the hint that fits where it stands: <>> in the text, double quotes in a definition).
std::vector<TColumnNote> LiteralTextWarnings(const std::string& line);
