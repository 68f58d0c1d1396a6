/*
 * Counts the bytes exec needs for a program's path and arguments, and turns an argument or a whole
 * command line that is too big into a translated message naming the size and the limit.
 */
#include "core/ExecLimits.h"

#include "core/Translation.h"

size_t CommandLineSize(const std::string& path, const std::vector<std::string>& arguments)
{
    // Example: path "/bin/ls" with 8-byte pointers starts at 7+1+16 = 24, and an argument "-l"
    // then adds 2+1+8 = 11.
    size_t size = path.size() + 1 + 2 * sizeof(char*); // the path is copied too; both lists end in a null pointer
    for (const std::string& argument : arguments)
        size += argument.size() + 1 + sizeof(char*);
    return size;
}

std::optional<std::string> OversizedCommandLine(const std::string& path, const std::vector<std::string>& arguments,
                                                const TExecLimits& limits)
{
    // Arguments are checked one by one against the one-string limit before the total, so the first
    // argument over that limit is the one reported.
    for (const std::string& argument : arguments) {
        if (argument.size() + 1 > limits.String)
            return WithArguments(
                TranslatedText("ExecLimits", "an argument takes %1 bytes, more than the system allows for one (%2)"),
                {std::to_string(argument.size() + 1), std::to_string(limits.String)});
    }
    const size_t size = CommandLineSize(path, arguments);
    if (size > limits.Total)
        return WithArguments(
            TranslatedText("ExecLimits", "the command line takes %1 bytes, more than the system allows (%2)"),
            {std::to_string(size), std::to_string(limits.Total)});
    return std::nullopt;
}
