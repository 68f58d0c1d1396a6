// The program that tests let cmdform start, to see what a started program really receives. Each
// run leaves one record in the folder named by $CMDFORM_RECORD_DIR, run.<pid>, which
// LaunchRecord.h reads. A record is a series of items, each followed by a NUL byte, so that
// blanks, quotes, line feeds and empty arguments come back exactly: sections "args", "env" and
// "fds", each a count and then that many items (an fd as its number and its target), then "cwd",
// "stat" and "signals" (the blocked and the ignored signals as /proc shows them, "SigBlk:\t…\n
// SigIgn:\t…"), each with one item. It is written under another name and renamed, so a record
// that exists is complete.

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void Add(std::string& record, const std::string& item)
{
    record += item;
    record += '\0';
}

std::string LinkTarget(const std::string& path)
{
    std::vector<char> target(4096);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    return length > 0 ? std::string(target.data(), static_cast<size_t>(length)) : std::string();
}

std::string FileText(const char* path)
{
    std::string text;
    if (std::FILE* file = std::fopen(path, "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// The lines of /proc/self/status that start with one of the names, in the file's order.
std::string StatusLines(const std::vector<std::string>& names)
{
    const std::string status = FileText("/proc/self/status");
    std::string lines;
    size_t start = 0;
    while (start < status.size()) {
        size_t end = status.find('\n', start);
        if (end == std::string::npos)
            end = status.size();
        const std::string line = status.substr(start, end - start);
        for (const std::string& name : names) {
            if (line.compare(0, name.size(), name) == 0)
                lines += (lines.empty() ? "" : "\n") + line;
        }
        start = end + 1;
    }
    return lines;
}

// The descriptors the program was started with; read before anything here opens one, and without
// the one that the listing itself holds.
std::vector<std::pair<std::string, std::string>> OpenDescriptors()
{
    std::vector<std::pair<std::string, std::string>> descriptors;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return descriptors;
    const std::string own = std::to_string(::dirfd(folder));
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != own)
            descriptors.emplace_back(name, LinkTarget("/proc/self/fd/" + name));
    }
    ::closedir(folder);
    return descriptors;
}

} // namespace

int main(int argc, char* argv[])
{
    const auto descriptors = OpenDescriptors();
    const char* folder = std::getenv("CMDFORM_RECORD_DIR");
    if (!folder) {
        std::fputs("record_launch: CMDFORM_RECORD_DIR is not set\n", stderr);
        return 2;
    }
    std::string record;
    Add(record, "args");
    Add(record, std::to_string(argc - 1));
    for (int i = 1; i < argc; ++i)
        Add(record, argv[i]);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    Add(record, "env");
    Add(record, std::to_string(environment.size()));
    for (const std::string& entry : environment)
        Add(record, entry);
    Add(record, "fds");
    Add(record, std::to_string(descriptors.size()));
    for (const auto& [number, target] : descriptors)
        Add(record, number + " " + target);
    Add(record, "cwd");
    Add(record, LinkTarget("/proc/self/cwd"));
    Add(record, "stat");
    Add(record, FileText("/proc/self/stat"));
    Add(record, "signals");
    Add(record, StatusLines({"SigBlk:", "SigIgn:"}));

    const std::string path = std::string(folder) + "/run." + std::to_string(::getpid());
    const std::string part = path + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file || std::fwrite(record.data(), 1, record.size(), file) != record.size() || std::fclose(file) != 0
        || std::rename(part.c_str(), path.c_str()) != 0) {
        std::perror("record_launch");
        return 1;
    }
    return 0;
}
