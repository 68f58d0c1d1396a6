#include "core/LiteralTextChecks.h"

#include "core/TemplateError.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The literal text of a line with the definitions left out, each byte with its place in the
// line; at a definition's place stands a NUL, which no check looks for. "<<>" and "<>>" stand
// for the byte they write, which is no syntax.
struct TLiteralByte {
    char Byte;
    size_t At;
    bool Escaped;
};

// Where a definition that starts at open ends (after its ">"), read as the scanner reads it:
// a double-quoted stretch inside it holds ">" too. The line's end when it is not closed.
size_t DefinitionEnd(const std::string& line, size_t open)
{
    bool quoted = false;
    for (size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '>' && !quoted)
            return i + 1;
    }
    return line.size();
}

std::vector<TLiteralByte> LiteralBytes(const std::string& line, std::vector<size_t>& definitionEnds)
{
    std::vector<TLiteralByte> bytes;
    size_t i = 0;
    while (i < line.size()) {
        if (line.compare(i, 3, "<<>") == 0 || line.compare(i, 3, "<>>") == 0) {
            bytes.push_back({line[i + 1], i, true});
            i += 3;
        } else if (line[i] == '<') {
            i = DefinitionEnd(line, i);
            definitionEnds.push_back(i);
            bytes.push_back({'\0', i, false});
        } else {
            bytes.push_back({line[i], i, false});
            ++i;
        }
    }
    return bytes;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// cmdform's own double quotes around text: a double quote inside is written twice.
std::string DoubleQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

class TLiteralChecker {
public:
    explicit TLiteralChecker(const std::string& line) : FLine(line), FBytes(LiteralBytes(line, FDefinitionEnds)) {}

    std::vector<TColumnNote> Run()
    {
        bool quoted = false;
        size_t openQuote = 0;
        for (size_t k = 0; k < FBytes.size(); ++k) {
            const TLiteralByte& b = FBytes[k];
            if (b.Escaped)
                continue;
            if (b.Byte == '"') {
                quoted = !quoted;
                openQuote = b.At;
            } else if (b.Byte == '\'' && !quoted) {
                k = SingleQuotes(k);
            } else if (b.Byte == '>') {
                LoneGreaterThan(k);
            }
        }
        if (quoted)
            Note(openQuote, "this double quote is never closed: it takes the rest of the line into one argument");
        return FNotes;
    }

private:
    // A word in single quotes, "'" at its start and at its end: a shell would take the quotes
    // away, cmdform passes them on and splits at the blanks between. Returns where to go on.
    size_t SingleQuotes(size_t open)
    {
        const bool wordStart = open == 0 || IsBlank(FBytes[open - 1].Byte);
        if (!wordStart)
            return open;
        for (size_t k = open + 1; k < FBytes.size(); ++k) {
            const TLiteralByte& b = FBytes[k];
            if (b.Byte == '"' && !b.Escaped)
                return open; // a double-quoted stretch starts: not the shell's quoting
            if (b.Byte != '\'' || b.Escaped)
                continue;
            const bool wordEnd = k + 1 == FBytes.size() || IsBlank(FBytes[k + 1].Byte);
            if (!wordEnd)
                continue;
            const size_t from = FBytes[open].At;
            const size_t to = FBytes[k].At + 1;
            const std::string word = FLine.substr(from, to - from);
            const std::string inner = word.substr(1, word.size() - 2);
            const bool splits = inner.find_first_of(" \t") != std::string::npos;
            Note(from, CutForMessage(word)
                           + (splits ? " is split at its blanks and its single quotes reach the program"
                                     : " reaches the program with its single quotes")
                           + ": cmdform passes \"'\" as an ordinary character; write "
                           + CutForMessage(DoubleQuoted(inner)));
            return k;
        }
        return open;
    }

    // A ">" in the literal text is dropped. Right after a definition, with no blank between, it
    // most likely closed the definition's text: a ">" or "<N>" meant inside it.
    void LoneGreaterThan(size_t k)
    {
        size_t back = k;
        while (back > 0 && FBytes[back - 1].Byte != '\0' && !IsBlank(FBytes[back - 1].Byte))
            --back;
        const bool afterDefinition = back > 0 && FBytes[back - 1].Byte == '\0';
        const int definitions = DefinitionsBefore(FBytes[k].At);
        const std::string where = definitions == 0 ? std::string("before the first definition")
                                                   : "after definition " + std::to_string(definitions);
        std::string text = "a lone \">\" in the text " + where + " is left out of the command; ";
        if (afterDefinition)
            text += "if it belongs to definition " + std::to_string(definitions)
                    + ", which the \">\" before it closed, write that entry in double quotes (\">\" inside them "
                      "stays text; <>> works only outside definitions)";
        else
            text += "<>> writes \">\"";
        Note(FBytes[k].At, text);
    }

    int DefinitionsBefore(size_t at) const
    {
        int count = 0;
        for (size_t end : FDefinitionEnds)
            count += end <= at ? 1 : 0;
        return count;
    }

    void Note(size_t at, std::string text) { FNotes.push_back({ColumnOf(FLine, at), std::move(text)}); }

    const std::string& FLine;
    std::vector<size_t> FDefinitionEnds;
    std::vector<TLiteralByte> FBytes;
    std::vector<TColumnNote> FNotes;
};

} // namespace

std::optional<TColumnNote> FirstLineError(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return TColumnNote{1, "the first line is blank: only the first line is the template, so OK would run "
                              "nothing (Cannot run \"\")"};
    if (line[first] == '#')
        return TColumnNote{ColumnOf(line, first),
                           "the first line starts with \"#\": only the first line is the template, so it cannot "
                           "begin with a comment; OK would try to run a program named "
                               + Quoted(CutForMessage(line.substr(first, line.find_first_of(" \t", first) - first)))};
    return std::nullopt;
}

std::vector<TColumnNote> LiteralTextWarnings(const std::string& line)
{
    return TLiteralChecker(line).Run();
}
