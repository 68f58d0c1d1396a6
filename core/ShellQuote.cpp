#include "core/ShellQuote.h"

#include "core/CommandLauncher.h"

std::string ShellQuote(const std::string& word)
{
    // Bytes no POSIX shell reads as syntax anywhere in a word ("=" and ":" included, "~" and "#"
    // not, which mean something at a word's start).
    static const std::string safe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+./:@%,=";
    if (!word.empty() && word.find_first_not_of(safe) == std::string::npos)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ShellWords(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + ShellQuote(word);
    return line;
}

std::string ShellCommandLine(const std::string& command)
{
    const std::optional<TSplitCommand> split = SplitCommand(command);
    if (!split)
        return std::string();
    std::vector<std::string> words{split->Program};
    words.insert(words.end(), split->Arguments.begin(), split->Arguments.end());
    return ShellWords(words);
}
