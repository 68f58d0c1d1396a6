#include "core/Environment.h"

#include "core/FileNameParts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// What exec counts for one string of the block: its bytes, its NUL and its pointer.
size_t ExecSize(size_t length)
{
    return length + 1 + sizeof(char*);
}

std::string NameOfEntry(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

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

constexpr std::string_view TemplateName = "CMDFORM_TEMPLATE";
constexpr std::string_view TemplateDirName = "CMDFORM_DIR";

} // namespace

TEnvironment::TEnvironment(std::vector<std::string> inherited, std::vector<std::string> parameters,
                           std::string templatePath, std::string currentFolder)
    : TEnvironment(TSharing{}, IndexInherited(std::move(inherited)), std::move(parameters), std::move(templatePath),
                   std::move(currentFolder))
{
}

TEnvironment::TEnvironment(TSharing, std::shared_ptr<const TInherited> inherited, std::vector<std::string> parameters,
                           std::string templatePath, std::string currentFolder)
    : FInherited(std::move(inherited)), FParameters(std::move(parameters)), FStarredSizes(FParameters.size()),
      FTemplatePath(std::move(templatePath)), FCurrentFolder(std::move(currentFolder))
{
    size_t rest = 0;
    for (size_t i = FParameters.size(); i-- > 0;) {
        rest += QuotedSize(FParameters[i]);
        FStarredSizes[i] = rest;
    }
}

std::shared_ptr<const TEnvironment::TInherited> TEnvironment::IndexInherited(std::vector<std::string> entries)
{
    auto inherited = std::make_shared<TInherited>();
    inherited->Entries = std::move(entries);
    for (size_t i = 0; i < inherited->Entries.size(); ++i)
        inherited->Index.emplace(NameOfEntry(inherited->Entries[i]), i); // keeps the first of a name, as getenv does
    return inherited;
}

TEnvironment TEnvironment::WithParameters(std::vector<std::string> parameters) const
{
    return TEnvironment(TSharing{}, FInherited, std::move(parameters), FTemplatePath, FCurrentFolder);
}

// The one place that says which names cmdform publishes.
std::optional<TEnvironment::TPublished> TEnvironment::PublishedName(const std::string& name) const
{
    if (!FTemplatePath.empty() && name == TemplateName)
        return TPublished{TKind::Template, 0};
    if (!FTemplatePath.empty() && name == TemplateDirName)
        return TPublished{TKind::TemplateDir, 0};

    const char* first = name.data();
    const char* last = first + name.size();
    if (first == last || *first < '1' || *first > '9')
        return std::nullopt; // no sign, no leading zero
    size_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || number > FParameters.size())
        return std::nullopt;

    static constexpr std::pair<std::string_view, TKind> suffixes[] = {
        {"", TKind::Plain},     {"*", TKind::Starred}, {":dir", TKind::Dir},   {":name", TKind::Name},
        {":stem", TKind::Stem}, {":ext", TKind::Ext},  {":path", TKind::Path},
    };
    const std::string_view suffix(end, static_cast<size_t>(last - end));
    for (const auto& [text, kind] : suffixes)
        if (suffix == text)
            return TPublished{kind, number - 1};
    return std::nullopt;
}

// The published variable a name stands for, unless the inherited one of that name wins: a
// parameter replaces what was inherited, the variables derived from it and from the template
// never do.
std::optional<TEnvironment::TPublished> TEnvironment::Shadowing(const std::string& name) const
{
    const std::optional<TPublished> published = PublishedName(name);
    if (!published)
        return std::nullopt;
    const bool replaces = published->Kind == TKind::Plain || published->Kind == TKind::Starred;
    if (!replaces && Inherited(name))
        return std::nullopt;
    return published;
}

std::string TEnvironment::NameOf(const TPublished& variable) const
{
    std::string number = std::to_string(variable.Index + 1);
    switch (variable.Kind) {
    case TKind::Plain:
        return number;
    case TKind::Starred:
        return number + "*";
    case TKind::Dir:
        return number + ":dir";
    case TKind::Name:
        return number + ":name";
    case TKind::Stem:
        return number + ":stem";
    case TKind::Ext:
        return number + ":ext";
    case TKind::Path:
        return number + ":path";
    case TKind::Template:
        return std::string(TemplateName);
    case TKind::TemplateDir:
        return std::string(TemplateDirName);
    }
    return {};
}

std::string TEnvironment::StarredValue(size_t from) const
{
    std::string value;
    value.reserve(FStarredSizes[from]);
    for (size_t i = from; i < FParameters.size(); ++i)
        AppendQuoted(value, FParameters[i]);
    return value;
}

std::string TEnvironment::Value(const TPublished& variable) const
{
    switch (variable.Kind) {
    case TKind::Plain:
        return FParameters[variable.Index];
    case TKind::Starred:
        return StarredValue(variable.Index);
    case TKind::Dir:
        return std::string(FileNameParts(FParameters[variable.Index]).Dir);
    case TKind::Name:
        return std::string(FileNameParts(FParameters[variable.Index]).Name);
    case TKind::Stem:
        return std::string(FileNameParts(FParameters[variable.Index]).Stem);
    case TKind::Ext:
        return std::string(FileNameParts(FParameters[variable.Index]).Ext);
    case TKind::Path:
        return AbsoluteFileName(FParameters[variable.Index], FCurrentFolder);
    case TKind::Template:
        return FTemplatePath;
    case TKind::TemplateDir:
        return std::string(FileNameParts(FTemplatePath).Dir);
    }
    return {};
}

size_t TEnvironment::ValueSize(const TPublished& variable) const
{
    switch (variable.Kind) {
    case TKind::Plain:
        return FParameters[variable.Index].size();
    case TKind::Starred:
        return FStarredSizes[variable.Index];
    case TKind::Dir:
        return FileNameParts(FParameters[variable.Index]).Dir.size();
    case TKind::Name:
        return FileNameParts(FParameters[variable.Index]).Name.size();
    case TKind::Stem:
        return FileNameParts(FParameters[variable.Index]).Stem.size();
    case TKind::Ext:
        return FileNameParts(FParameters[variable.Index]).Ext.size();
    case TKind::Path:
        return AbsoluteFileName(FParameters[variable.Index], FCurrentFolder).size();
    case TKind::Template:
        return FTemplatePath.size();
    case TKind::TemplateDir:
        return FileNameParts(FTemplatePath).Dir.size();
    }
    return 0;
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
    if (const std::optional<TPublished> published = Shadowing(name))
        return TVariableValue{Value(*published), true, published->Kind == TKind::Starred};
    const auto found = FInherited->Index.find(name);
    if (found == FInherited->Index.end())
        return std::nullopt;
    const std::string& entry = FInherited->Entries[found->second];
    return TVariableValue{entry.size() > name.size() ? entry.substr(name.size() + 1) : std::string(), false};
}

// Every published variable a started program may get, in the order of its block: each
// parameter with its starred value, its parts and its absolute path, then the template's two.
std::vector<TEnvironment::TPublished> TEnvironment::InBlockOrder() const
{
    std::vector<TPublished> variables;
    for (size_t i = 0; i < FParameters.size(); ++i)
        for (TKind kind : {TKind::Plain, TKind::Starred, TKind::Dir, TKind::Name, TKind::Stem, TKind::Ext, TKind::Path})
            variables.push_back({kind, i});
    if (!FTemplatePath.empty()) {
        variables.push_back({TKind::Template, 0});
        variables.push_back({TKind::TemplateDir, 0});
    }
    return variables;
}

std::vector<std::string> TEnvironment::Block(size_t budget, size_t stringLimit) const
{
    std::vector<std::string> block;
    size_t used = 0;
    const std::vector<std::string>& inherited = FInherited->Entries;
    for (size_t i = 0; i < inherited.size(); ++i) {
        const std::string name = NameOfEntry(inherited[i]);
        if (Shadowing(name) || FInherited->Index.at(name) != i)
            continue; // replaced by a parameter, or hidden behind an earlier entry of its name
        block.push_back(inherited[i]);
        used += ExecSize(inherited[i].size());
    }

    // The sizes come first, so that a left-out starred value is never built: together they would
    // grow with the square of the number of parameters.
    const std::vector<TPublished> variables = InBlockOrder();
    std::vector<size_t> sizes(variables.size());
    for (size_t k = 0; k < variables.size(); ++k) {
        const std::string name = NameOf(variables[k]);
        if (!Shadowing(name))
            continue; // an inherited variable of this name stays instead
        const size_t length = name.size() + 1 + ValueSize(variables[k]);
        sizes[k] = length + 1 > stringLimit ? 0 : ExecSize(length);
        used += sizes[k];
    }

    for (size_t k : LeaveOutOrder(variables)) {
        if (used <= budget)
            break;
        used -= sizes[k];
        sizes[k] = 0;
    }

    for (size_t k = 0; k < variables.size(); ++k)
        if (sizes[k])
            block.push_back(NameOf(variables[k]) + "=" + Value(variables[k]));
    return block;
}

// Positions in InBlockOrder's list, in the order they are left out when the block is too big.
std::vector<size_t> TEnvironment::LeaveOutOrder(const std::vector<TPublished>& variables) const
{
    auto rank = [](const TPublished& variable) {
        switch (variable.Kind) {
        case TKind::Dir:
        case TKind::Name:
        case TKind::Stem:
        case TKind::Ext:
        case TKind::Path:
            return 0;
        case TKind::TemplateDir:
            return 1;
        case TKind::Template:
            return 2;
        case TKind::Starred:
            return variable.Index == 0 ? 4 : 3;
        case TKind::Plain:
            return 5;
        }
        return 5;
    };
    std::vector<size_t> order(variables.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // Parts and plain values go from the last parameter on; starred ones from the longest, "2*".
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int rankA = rank(variables[a]), rankB = rank(variables[b]);
        if (rankA != rankB)
            return rankA < rankB;
        return rankA == 3 ? a < b : a > b;
    });
    return order;
}
