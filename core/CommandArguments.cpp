/*
 * Implements the double-quote argument rule as byte scans carrying a quoted flag. SplitArguments
 * collects each argument's bytes, while SeparatorPosition runs the same quote handling only to
 * find where SplitCommandLine cuts the program from its parameters. Keeping the two scans alike is
 * what makes the program part give the same name the argument rule reads.
 */
#include "core/CommandArguments.h"

namespace {

size_t SeparatorPosition(const std::string& command)
{
    bool quoted = false;
    for (size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (quoted && c == kArgumentQuote && i + 1 < command.size() && command[i + 1] == kArgumentQuote)
            ++i; // one double quote of the name, as SplitArguments reads it: the stretch goes on
        else if (c == kArgumentQuote)
            quoted = !quoted;
        else if (!quoted && IsArgumentSeparator(c))
            return i;
    }
    return std::string::npos;
}

} // namespace

std::vector<std::string> SplitArguments(const std::string& text)
{
    std::vector<std::string> arguments;
    std::string current;
    bool started = false; // a quote starts an argument too, so that "" is kept as an empty one
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == kArgumentQuote && i + 1 < text.size() && text[i + 1] == kArgumentQuote) {
            current += kArgumentQuote;
            ++i;
        } else if (c == kArgumentQuote) {
            quoted = !quoted;
            started = true;
        } else if (!quoted && IsArgumentSeparator(c)) {
            // Runs of blanks push nothing, because started stays false; an empty argument comes
            // only from a quote pair.
            if (started)
                arguments.push_back(current);
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    // The last argument has no separator after it, and an unclosed stretch also ends here.
    if (started)
        arguments.push_back(current);
    return arguments;
}

TCommandParts SplitCommandLine(const std::string& command)
{
    const size_t separator = SeparatorPosition(command);
    // Without a separator the whole command is the program: "ls" gives {"ls", ""}.
    if (separator == std::string::npos)
        return {command, std::string()};
    return {command.substr(0, separator), command.substr(separator + 1)};
}
