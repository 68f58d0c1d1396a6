/*
 * Writes and reads the installed-actions record: a fixed first line, then one tab-separated line
 * of five escaped fields per file. Reading ignores whatever the first line holds and drops any
 * line that does not split into five fields with an action and a path.
 */
#include "core/ActionManifest.h"

namespace {

constexpr const char* kFirstLine = "cmdform installed actions 1\n";
constexpr size_t kFields = 5;

std::string Escaped(const std::string& field)
{
    std::string escaped;
    for (const char c : field) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

// The fields of one line, unescaped; fewer than kFields when the line is damaged.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t')
            fields.emplace_back();
        else if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else
            fields.back() += c;
    }
    return fields;
}

} // namespace

std::string WriteActionManifest(const std::vector<TInstalledFile>& files)
{
    std::string text = kFirstLine;
    for (const TInstalledFile& file : files)
        text += Escaped(file.Action) + '\t' + Escaped(file.Manager) + '\t' + Escaped(file.Path) + '\t'
                + Escaped(file.Id) + '\t' + (file.Created ? "created" : "") + '\n';
    return text;
}

std::vector<TInstalledFile> ReadActionManifest(const std::string& text)
{
    std::vector<TInstalledFile> files;
    // Everything before the first line break is the heading; a text with no line break yields no
    // files.
    size_t start = text.find('\n');
    while (start != std::string::npos && start + 1 < text.size()) {
        const size_t end = text.find('\n', start + 1);
        const std::string line = text.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        start = end;
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() != kFields || fields[0].empty() || fields[2].empty())
            continue;
        files.push_back({fields[0], fields[1], fields[2], fields[3], fields[4] == "created"});
    }
    return files;
}
