// libFuzzer target: arbitrary bytes through every step of loading a template that needs no
// widgets — the first line of the file, %NAME% expansion, the scanner under both lead-byte rules,
// the token loop and the reading of each definition's kind field. What follows the first line
// break is a parameter: whatever bytes it holds, it never changes the token structure.
//
// A template that cannot be loaded must fail with one of the program's own exceptions, which the
// program shows in an error box. Anything else is a finding: a crash, a hang, a leak, undefined
// behaviour, another exception escaping, or one of the invariants below broken.

#include "core/CommandArguments.h"
#include "core/CommandJoin.h"
#include "core/CommandLauncher.h"
#include "core/Environment.h"
#include "core/Exceptions.h"
#include "core/ExpandEnvironment.h"
#include "core/KindField.h"
#include "core/KindTable.h"
#include "core/Launcher.h"
#include "core/Scanner.h"
#include "core/StringList.h"
#include "core/TemplateError.h"
#include "core/TokenLoop.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Broken(const char* invariant)
{
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            Broken(#condition);                                                                                        \
    } while (0)

// The variables a template may meet: parameters as the start-up publishes them (data), and
// values that hold the template's own syntax, a line feed, lead bytes and a long run.
std::optional<TVariableValue> FakeVariable(const std::string& name)
{
    static const std::map<std::string, std::string> variables = {
        {"1", "foo"},
        {"2", "a b.txt"},
        {"1*", "\"foo\" \"a b.txt\" "},
        {"2*", "\"a b.txt\" "},
        {"HOME", "/home/me"},
        {"lf", "a\nb"},
        {"crlf", "a\r\nb"},
        {"syntax", "<Is|x|%1%>|\"<<>"},
        {"pct", "%"},
        {"empty", ""},
        {"lead", "\x81|\x81>\x81"},
        {"long", std::string(5000, 'v')},
    };
    const auto it = variables.find(name);
    if (it == variables.end())
        return std::nullopt;
    const bool parameter = name == "1" || name == "2" || name == "1*" || name == "2*";
    return TVariableValue{it->second, parameter};
}

std::optional<std::string> NoVariable(const std::string&)
{
    return std::nullopt;
}

// Text with no variable defined comes back unchanged, however its percent signs stand; every
// expanded byte has its mark.
TMarkedText CheckExpansion(const std::string& text)
{
    CHECK(ExpandEnvironment(text, NoVariable) == text);
    TMarkedText expanded = ExpandMarked(text, FakeVariable);
    CHECK(expanded.Data.size() == expanded.Text.size());
    return expanded;
}

// Drives the scanner by hand: every token is known, consumes input, and hands out bytes of the
// input at most once; the end stays the end.
void CheckScanner(const std::string& input, TLeadByteRule rule)
{
    const size_t length = std::min(input.size(), input.find('\0'));
    size_t echoed = 0;
    TScanner scanner(rule, [&echoed](char byte) {
        CHECK(byte == '>' || byte == '\n');
        ++echoed;
    });
    scanner.SetScanInput(input);

    size_t tokens = 0;
    size_t tokenBytes = 0;
    int token;
    while ((token = scanner.NextToken()) != TOKEN_END) {
        CHECK(token == TOKEN_TEXT || token == TOKEN_FIELD || token == TOKEN_LAST_FIELD || token == TOKEN_NEWLINE);
        CHECK(token != TOKEN_NEWLINE || scanner.TokenValue() == "\n");
        CHECK(token != TOKEN_TEXT || !scanner.TokenValue().empty());
        ++tokens;
        tokenBytes += scanner.TokenValue().size();
        CHECK(tokens <= length);
        CHECK(tokenBytes + echoed <= length);
    }
    const std::string last = scanner.TokenValue();
    CHECK(scanner.NextToken() == TOKEN_END);
    CHECK(scanner.TokenValue() == last);
}

// The number a back-reference names, read another way: decimal digits up to 2147483647, or "0x"
// and hexadecimal digits up to FFFFFFFF, taken as a signed 32-bit number.
std::optional<int> ReferenceNumber(const std::string& text)
{
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    if (first == last || error != std::errc() || end != last || value > (hex ? UINT32_MAX : INT32_MAX))
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Stands in for the dialog: records the texts and reads each definition's kind field as the
// loader does (a letter the kind table lacks is an error), counting inputs so that back-references are resolved, and
// builds the command the dialog would start with, each input yielding its definition's last field.
class TRecordingSink : public TTemplateSink {
public:
    void AddText(const std::string& text, const TDataMask& data) override
    {
        CHECK(!text.empty());
        CHECK(data.size() == text.size());
        FCommand.AppendLiteral(text, data);
    }

    void AddDefinition(const TStringList& fields, const std::vector<TDataMask>& data,
                       const TDefinitionPlace& place) override
    {
        CHECK(fields.Count() >= 1);
        CHECK(data.size() == static_cast<size_t>(fields.Count()));
        for (int i = 0; i < fields.Count(); ++i)
            CHECK(data[static_cast<size_t>(i)].size() == fields[i].size());
        // The definition as written, for messages: from its "<" (or from the reference whose
        // value brought the "<"), cut short whatever its bytes, with its column in the line.
        CHECK(!place.Text.empty() && (place.Text[0] == '<' || place.Text[0] == '%') && place.Text.size() <= 256);
        CHECK(place.Column >= 1);
        CHECK(place.FieldCount == fields.Count());
        const bool digit = !fields[0].empty() && fields[0][0] >= '0' && fields[0][0] <= '9';
        const std::optional<int> number = digit ? ReferenceNumber(fields[0]) : std::nullopt;
        TKindField kind;
        try {
            kind = ReadKindField(fields[0]);
        } catch (const EConvertError&) {
            CHECK(digit && !number);
            throw;
        }
        CHECK(kind.IsReference == digit);
        if (kind.IsReference) {
            CHECK(number && *number == kind.Reference);
            if (kind.Reference < 1 || static_cast<size_t>(kind.Reference) > FValues.size())
                throw ETemplateError("no input " + fields[0]);
            FCommand.AppendValue(FValues[static_cast<size_t>(kind.Reference) - 1]);
            return;
        }
        if (!FindInputKind(kind.Letter))
            throw ETemplateError(fields[0] + "Unknown Command");
        FValues.push_back(fields[fields.Count() - 1]);
        FCommand.AppendValue(FValues.back());
    }

    std::string Command() const { return FCommand.Text(); }

private:
    TCommandJoin FCommand;
    std::vector<std::string> FValues;
};

// The loader's steps from the file's bytes to the command line; empty when the template
// fails to load with one of the program's own errors.
std::optional<std::string> Load(const std::string& bytes, TLeadByteRule rule)
{
    try {
        const std::string first = FirstLine(bytes);
        CHECK(first.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
        CHECK(bytes.compare(0, first.size(), first) == 0);
        TScanner scanner(rule, [](char) {});
        scanner.SetScanInput(CheckExpansion(first));
        TRecordingSink sink;
        ConsumeTokens(scanner, sink);
        return sink.Command();
    } catch (const ETemplateError& e) {
        // Where the fault lies: in the definition, whose pointer carries the caret.
        if (const std::optional<TDefinitionPlace>& place = e.Place()) {
            CHECK(place->Column >= 1);
            CHECK(place->FaultColumn == 0 || place->FaultColumn >= place->Column);
            CHECK(e.Pointer().find('^') != std::string::npos);
        }
        CHECK(!e.Message().empty());
        return std::nullopt;
    } catch (const Exception& e) {
        CHECK(!e.Message().empty());
        return std::nullopt;
    }
}

// Takes what the launcher is handed instead of starting anything.
class TRecordingLauncher : public TLauncher {
public:
    std::optional<std::string> Open(const std::string& program, const std::vector<std::string>& arguments,
                                    const TEnvironment&) override
    {
        Program = program;
        Arguments = arguments;
        ++Calls;
        return std::nullopt;
    }
    std::string Program;
    std::vector<std::string> Arguments;
    int Calls = 0;
};

// The split loses no byte but the one separator, a blank or tab, and each part becomes
// arguments made of its own bytes less the quotes and separators. The program part gives one
// name at most; the launcher gets that name and the parameter part's arguments, or is not
// called when there is no name.
void CheckLaunch(const std::string& command)
{
    const TCommandParts parts = SplitCommandLine(command);
    if (parts.Program.size() == command.size()) {
        CHECK(parts.Program == command && parts.Parameters.empty());
    } else {
        CHECK(parts.Program.size() + 1 + parts.Parameters.size() == command.size());
        CHECK(command.compare(0, parts.Program.size(), parts.Program) == 0);
        const char separator = command[parts.Program.size()];
        CHECK(separator == ' ' || separator == '\t');
        CHECK(command.compare(parts.Program.size() + 1, std::string::npos, parts.Parameters) == 0);
    }

    for (const std::string* part : {&parts.Program, &parts.Parameters}) {
        size_t bytes = 0;
        for (const std::string& argument : SplitArguments(*part))
            bytes += argument.size();
        CHECK(bytes <= part->size());
    }

    const std::vector<std::string> names = SplitArguments(parts.Program);
    CHECK(names.size() <= 1);
    const bool named = !names.empty() && !names[0].empty();
    TRecordingLauncher launcher;
    const std::optional<std::string> failure = RunCommand(command, launcher, TEnvironment({}, {}));
    CHECK(failure.has_value() != named);
    CHECK(launcher.Calls == (named ? 1 : 0));
    if (named)
        CHECK(launcher.Program == names[0] && launcher.Arguments == SplitArguments(parts.Parameters));
}

// The token structure of a scanned line: each token's code, the length of its value, which of its
// bytes are data and what its template bytes are; and the bytes the scanner rejected.
std::string TokenStructure(const TMarkedText& line, TLeadByteRule rule)
{
    std::string structure;
    TScanner scanner(rule, [&structure](char byte) { structure += "{" + std::string(1, byte) + "}"; });
    scanner.SetScanInput(line);
    for (int token = scanner.NextToken(); token != TOKEN_END; token = scanner.NextToken()) {
        const std::string& value = scanner.TokenValue();
        const TDataMask& data = scanner.TokenData();
        CHECK(data.size() == value.size());
        structure += "[" + std::to_string(token) + ":";
        for (size_t i = 0; i < value.size(); ++i)
            structure += data[i] ? std::string("\x01") : std::string(1, value[i]);
        structure += "]";
    }
    return structure;
}

// The parameter with every byte but its double quotes, slashes and dots made inert: the same
// length, the same length of every starred value, which doubles the quotes, and of every part of
// it as a file name ("1:dir", "1:stem", …), which are cut at slashes and dots.
std::string InertLike(const std::string& parameter)
{
    std::string inert = parameter;
    for (char& byte : inert) {
        if (byte != '"' && byte != '/' && byte != '.')
            byte = 'a';
    }
    return inert;
}

// No byte of a parameter changes the tokens of a template: the line scanned with the parameter
// and with an inert one of its length is cut into the same tokens, with the same template bytes
// and the data at the same places.
void CheckParameterIsData(const std::string& line, const std::string& parameter, TLeadByteRule rule)
{
    const TEnvironment given({}, {parameter, parameter});
    const TEnvironment inert({}, {InertLike(parameter), InertLike(parameter)});
    const TMarkedText withGiven = ExpandMarked(line, [&given](const std::string& name) { return given.Lookup(name); });
    const TMarkedText withInert = ExpandMarked(line, [&inert](const std::string& name) { return inert.Lookup(name); });
    CHECK(withGiven.Data == withInert.Data);
    CHECK(TokenStructure(withGiven, rule) == TokenStructure(withInert, rule));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckLaunch(bytes);
    // A parameter never holds a NUL byte: an argument ends at it.
    const size_t lineEnd = bytes.find_first_of(std::string("\r\n\0", 3));
    const std::string parameter = lineEnd == std::string::npos ? std::string() : bytes.substr(lineEnd + 1);
    const std::string line = bytes.substr(0, lineEnd);
    for (TLeadByteRule rule : {TLeadByteRule::SingleBytes, TLeadByteRule::DoubleByteCharset}) {
        CheckScanner(bytes, rule);
        CheckParameterIsData(line, parameter.substr(0, parameter.find('\0')), rule);
        if (const std::optional<std::string> command = Load(bytes, rule))
            CheckLaunch(*command);
    }
    return 0;
}
