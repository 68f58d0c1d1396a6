/*
 * Writes and reads the file of kept values: a header line, a path line, then for each input an
 * "input" line with its kind field and initial value, a "value" line and its "history" lines. Each
 * field is escaped so that it holds no blank, line end or control byte, which leaves one blank and
 * one newline as the only separators. ReadRememberedFile reads line by line with TLineReader and
 * checks each line's keyword and field count with Expect, throwing an Exception that names the
 * line.
 */
#include "core/RememberedFile.h"

#include "core/Exceptions.h"

#include <cstdio>

namespace {

const std::string kHeader = "cmdform kept values 1";

bool NeedsEscape(unsigned char byte)
{
    // Bytes up to the blank cover NUL, tab, newline and every other control byte; the backslash is
    // escaped because it starts an escape.
    return byte <= ' ' || byte == '\\' || byte == 0x7f;
}

std::string Escaped(const std::string& field)
{
    std::string text;
    text.reserve(field.size());
    for (const char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            char code[5];
            // Four characters and a NUL fit in code, and the hex digits are lower case, the only
            // ones HexDigit reads: a blank becomes "\x20".
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            text += code;
        } else {
            text += c;
        }
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

class TLineReader {
public:
    explicit TLineReader(const std::string& text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }

    /// The next line's fields, unescaped; the keyword is the first.
    std::vector<std::string> NextFields()
    {
        // The line is counted before it is read, so a Fail while reading it names this line,
        // counting from 1.
        ++FLineNumber;
        const size_t end = FText.find('\n', FPos);
        if (end == std::string::npos)
            Fail("the file ends inside a line");
        std::vector<std::string> fields(1);
        for (size_t i = FPos; i < end; ++i) {
            const char c = FText[i];
            // Each blank starts a new field, so "value " with an empty value gives the fields
            // "value" and "".
            if (c == ' ')
                fields.emplace_back();
            else if (c == '\\')
                fields.back() += Unescape(i, end);
            else if (NeedsEscape(static_cast<unsigned char>(c)))
                Fail("an unescaped control character");
            else
                fields.back() += c;
        }
        FPos = end + 1;
        return fields;
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Exception("line " + std::to_string(FLineNumber) + ": " + what);
    }

private:
    char Unescape(size_t& i, size_t end) const
    {
        if (end - i < 4 || FText[i + 1] != 'x' || HexDigit(FText[i + 2]) < 0 || HexDigit(FText[i + 3]) < 0)
            Fail("a backslash not followed by x and two lower-case hex digits");
        const char byte = static_cast<char>(HexDigit(FText[i + 2]) * 16 + HexDigit(FText[i + 3]));
        // Leaves i on the last hex digit; the caller's ++i moves past it.
        i += 3;
        return byte;
    }

    const std::string& FText;
    size_t FPos = 0;
    int FLineNumber = 0;
};

void Expect(const TLineReader& reader, const std::vector<std::string>& fields, const char* keyword, size_t count)
{
    if (fields[0] != keyword || fields.size() != count + 1)
        reader.Fail(std::string("expected \"") + keyword + "\" with " + std::to_string(count) + " field(s)");
}

} // namespace

std::string WriteRememberedFile(const TRememberedTemplate& remembered)
{
    std::string text = kHeader + "\npath " + Escaped(remembered.Path) + "\n";
    for (const TRememberedInput& input : remembered.Inputs) {
        text += "input " + Escaped(input.KindField) + " " + Escaped(input.Initial) + "\n";
        text += "value " + Escaped(input.Value) + "\n";
        for (const std::string& used : input.History)
            text += "history " + Escaped(used) + "\n";
    }
    return text;
}

TRememberedTemplate ReadRememberedFile(const std::string& text)
{
    TLineReader reader(text);
    TRememberedTemplate remembered;
    if (text.empty())
        throw Exception("the file is empty");
    if (reader.NextFields() != std::vector<std::string>{"cmdform", "kept", "values", "1"})
        reader.Fail("not a file of kept values (\"" + kHeader + "\" expected)");
    std::vector<std::string> fields = reader.NextFields();
    Expect(reader, fields, "path", 1);
    remembered.Path = fields[1];
    while (!reader.AtEnd()) {
        fields = reader.NextFields();
        // A "history" line belongs to the last input. One before any input, or with another field
        // count, falls through to Expect and fails.
        if (fields[0] == "history" && !remembered.Inputs.empty() && fields.size() == 2) {
            remembered.Inputs.back().History.push_back(fields[1]);
            continue;
        }
        Expect(reader, fields, "input", 2);
        TRememberedInput input{fields[1], fields[2], {}, {}};
        fields = reader.NextFields();
        Expect(reader, fields, "value", 1);
        input.Value = fields[1];
        remembered.Inputs.push_back(std::move(input));
    }
    return remembered;
}
