#include "core/Environment.h"

#include <charconv>

namespace {

// What exec counts for one string of the block: its bytes, its NUL and its pointer.
size_t ExecSize(size_t length) { return length + 1 + sizeof(char*); }

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The size of a parameter as a starred value shows it: quoted, each double quote doubled, a blank.
size_t QuotedSize(const std::string& parameter)
{
    size_t quotes = 0;
    for (char c : parameter)
        quotes += c == '"';
    return parameter.size() + quotes + 3;
}

void AppendQuoted(std::string& text, const std::string& parameter)
{
    text += '"';
    for (char c : parameter) {
        text += c;
        if (c == '"')
            text += c;
    }
    text += "\" ";
}

} // namespace

TEnvironment::TEnvironment(std::vector<std::string> inherited, std::vector<std::string> parameters)
    : FInherited(std::move(inherited)), FParameters(std::move(parameters)), FStarredSizes(FParameters.size())
{
    for (size_t i = 0; i < FInherited.size(); ++i)
        FInheritedIndex.emplace(NameOf(FInherited[i]), i); // keeps the first of a name, as getenv does
    size_t rest = 0;
    for (size_t i = FParameters.size(); i-- > 0;) {
        rest += QuotedSize(FParameters[i]);
        FStarredSizes[i] = rest;
    }
}

std::optional<TEnvironment::TPublished> TEnvironment::PublishedName(const std::string& name) const
{
    const bool starred = !name.empty() && name.back() == '*';
    const char* first = name.data();
    const char* last = first + name.size() - (starred ? 1 : 0);
    if (first == last || *first < '1' || *first > '9')
        return std::nullopt; // no sign, no leading zero
    size_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number > FParameters.size())
        return std::nullopt;
    return TPublished{number - 1, starred};
}

std::string TEnvironment::StarredValue(size_t from) const
{
    std::string value;
    value.reserve(FStarredSizes[from]);
    for (size_t i = from; i < FParameters.size(); ++i)
        AppendQuoted(value, FParameters[i]);
    return value;
}

std::string TEnvironment::Entry(const TPublished& variable) const
{
    const std::string number = std::to_string(variable.Index + 1);
    if (variable.Starred)
        return number + "*=" + StarredValue(variable.Index);
    return number + "=" + FParameters[variable.Index];
}

std::optional<std::string> TEnvironment::PublishedValue(const std::string& name) const
{
    if (const std::optional<TPublished> published = PublishedName(name))
        return published->Starred ? StarredValue(published->Index) : FParameters[published->Index];
    return std::nullopt;
}

std::optional<std::string> TEnvironment::Variable(const std::string& name) const
{
    std::optional<TVariableValue> value = Lookup(name);
    if (!value)
        return std::nullopt;
    return std::move(value->Text);
}

std::optional<TVariableValue> TEnvironment::Lookup(const std::string& name) const
{
    // The one place that tells data from syntax: whatever this environment publishes is data.
    if (std::optional<std::string> published = PublishedValue(name))
        return TVariableValue{std::move(*published), true};
    const auto found = FInheritedIndex.find(name);
    if (found == FInheritedIndex.end())
        return std::nullopt;
    const std::string& entry = FInherited[found->second];
    return TVariableValue{entry.size() > name.size() ? entry.substr(name.size() + 1) : std::string(), false};
}

std::vector<std::string> TEnvironment::Block(size_t budget, size_t stringLimit) const
{
    std::vector<std::string> block;
    size_t used = 0;
    for (size_t i = 0; i < FInherited.size(); ++i) {
        const std::string name = NameOf(FInherited[i]);
        if (PublishedName(name) || FInheritedIndex.at(name) != i)
            continue; // replaced by a parameter, or hidden behind an earlier entry of its name
        block.push_back(FInherited[i]);
        used += ExecSize(FInherited[i].size());
    }

    // The sizes come first, so that a left-out starred value is never built: together they would
    // grow with the square of the number of parameters.
    const size_t count = FParameters.size();
    std::vector<size_t> plainSizes(count), starredSizes(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t digits = std::to_string(i + 1).size();
        const size_t plain = digits + 1 + FParameters[i].size();
        const size_t starred = digits + 2 + FStarredSizes[i];
        plainSizes[i] = plain + 1 > stringLimit ? 0 : ExecSize(plain);
        starredSizes[i] = starred + 1 > stringLimit ? 0 : ExecSize(starred);
        used += plainSizes[i] + starredSizes[i];
    }

    std::vector<size_t*> leaveOut; // in the order they go
    for (size_t i = 1; i < count; ++i)
        leaveOut.push_back(&starredSizes[i]);
    if (count > 0)
        leaveOut.push_back(&starredSizes[0]);
    for (size_t i = count; i-- > 0;)
        leaveOut.push_back(&plainSizes[i]);
    for (size_t* size : leaveOut) {
        if (used <= budget)
            break;
        used -= *size;
        *size = 0;
    }

    for (size_t i = 0; i < count; ++i) {
        if (plainSizes[i])
            block.push_back(Entry({i, false}));
        if (starredSizes[i])
            block.push_back(Entry({i, true}));
    }
    return block;
}
