/*
 * Escapes values for the desktop key-file format. DesktopStringValue escapes a single string,
 * DesktopListValue escapes each item as a string and then escapes ";" before joining, and
 * DesktopExecArgument quotes an Exec argument and doubles its percent signs. The Exec result is
 * left for the caller to escape as a string value.
 */
#include "core/DesktopEntryText.h"

#include <string_view>

namespace {

// The characters that make an Exec argument need quotes.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
// Those that need a backslash inside the quotes.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string DoubledPercents(const std::string& text)
{
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '%')
            doubled += '%';
    }
    return doubled;
}

} // namespace

std::string DesktopStringValue(const std::string& value)
{
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case ' ':
            // Only the first byte can see escaped empty, so only a leading blank becomes "\s": " a
            // b" gives "\sa b".
            escaped += escaped.empty() ? "\\s" : " ";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string DesktopListValue(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items) {
        for (const char c : DesktopStringValue(item)) {
            // ";" is escaped after the string escape, so the backslash added here is not doubled
            // again.
            if (c == ';')
                list += '\\';
            list += c;
        }
        list += ';';
    }
    return list;
}

std::string DesktopExecArgument(const std::string& argument)
{
    // An empty argument is quoted, so it is written as "" and stays one argument.
    if (!argument.empty() && argument.find_first_of(kReservedInExec) == std::string::npos)
        return DoubledPercents(argument);
    std::string quoted = "\"";
    for (const char c : argument) {
        if (kEscapedInQuotes.find(c) != std::string_view::npos)
            quoted += '\\';
        quoted += c;
    }
    // Percents are doubled last, over the quoted text too: a b% gives "a b%%" with its quotes.
    return DoubledPercents(quoted + '"');
}
