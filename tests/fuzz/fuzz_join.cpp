// libFuzzer target: the join and the argument rule agree. Arbitrary pieces of a command line
// (template text, parameters inside it, values) are joined; the arguments the launcher then
// makes of the line must be the ones the pieces mean: the template's quotes open and close
// stretches, two of them side by side inside one are a literal quote, and every byte of a
// parameter or value is itself, a blank or tab separating arguments only outside a stretch.

#include "core/CommandArguments.h"
#include "core/CommandJoin.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "invariant broken: %s\n", #condition);                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

struct TPiece {
    std::string Text;
    TDataMask Data; // for a literal piece
    bool IsValue = false;

    bool IsData(size_t i) const { return IsValue || Data[i]; }
};

// Pieces are separated by NUL bytes; each piece's first byte says its kind: a value, template
// text, a parameter standing in template text, or template text where each 0x01 byte switches
// between template bytes and a parameter's.
std::vector<TPiece> ReadPieces(const std::string& bytes)
{
    std::vector<TPiece> pieces;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start) {
            TPiece piece;
            const unsigned kind = static_cast<unsigned char>(bytes[start]) % 4;
            piece.IsValue = kind == 0;
            bool data = kind == 2;
            for (size_t i = start + 1; i < end; ++i) {
                if (kind == 3 && bytes[i] == '\x01') {
                    data = !data;
                    continue;
                }
                piece.Text += bytes[i];
                piece.Data.push_back(data);
            }
            pieces.push_back(piece);
        }
        start = end + 1;
    }
    return pieces;
}

// The arguments the pieces mean, read without ever writing them into one line.
std::vector<std::string> Meaning(const std::vector<TPiece>& pieces)
{
    std::vector<std::string> arguments;
    std::string current;
    bool started = false;
    bool quoted = false;
    for (const TPiece& piece : pieces) {
        const std::string& text = piece.Text;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool syntax = !piece.IsData(i) && c == '"';
            if (syntax && quoted && i + 1 < text.size() && !piece.IsData(i + 1) && text[i + 1] == '"') {
                current += '"';
                ++i;
            } else if (syntax) {
                quoted = !quoted;
                started = true;
            } else if (!quoted && IsArgumentSeparator(c)) {
                if (started)
                    arguments.push_back(current);
                current.clear();
                started = false;
            } else {
                current += c;
                started = true;
            }
        }
    }
    if (started)
        arguments.push_back(current);
    return arguments;
}

std::string Joined(const std::vector<TPiece>& pieces)
{
    TCommandJoin command;
    for (const TPiece& piece : pieces) {
        if (piece.IsValue)
            command.AppendValue(piece.Text);
        else
            command.AppendLiteral(piece.Text, piece.Data);
    }
    return command.Text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<TPiece> pieces = ReadPieces(std::string(reinterpret_cast<const char*>(data), size));
    const std::string command = Joined(pieces);
    const std::vector<std::string> arguments = SplitArguments(command);
    CHECK(arguments == Meaning(pieces));

    // The launcher splits the program part from the rest first: the two parts make the same
    // arguments as the whole line.
    const TCommandParts parts = SplitCommandLine(command);
    std::vector<std::string> fromParts = SplitArguments(parts.Program);
    const std::vector<std::string> parameters = SplitArguments(parts.Parameters);
    fromParts.insert(fromParts.end(), parameters.begin(), parameters.end());
    CHECK(fromParts == arguments);
    return 0;
}
