#include "platform/StateFolderStore.h"

#include "core/BaseFolder.h"
#include "core/Exceptions.h"
#include "core/RememberedFile.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kSuffix = ".values";
// Far more than any dialog's values; a larger file is not one of ours.
constexpr off_t kLargestFile = 16 * 1024 * 1024;

std::string Reason(int error)
{
    return std::strerror(error);
}

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    ~TFileDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

std::string ReadWhole(int fd, const std::string& path)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw Exception("cannot read " + path + ": " + Reason(errno));
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile)
        throw Exception(path + " is not a file of kept values");
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Exception("cannot read " + path + ": " + Reason(errno));
        if (n == 0)
            return text;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > static_cast<size_t>(kLargestFile))
            throw Exception(path + " is not a file of kept values");
    }
}

void WriteWhole(int fd, const std::string& text, const std::string& path)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Exception("cannot write " + path + ": " + Reason(errno));
        done += static_cast<size_t>(n);
    }
}

bool IsOurFile(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    // Kept values, and temporary files a crashed save left behind.
    return (name.size() > std::strlen(kSuffix) && name.ends_with(kSuffix)) || name.starts_with(".tmp-");
}

} // namespace

TStateFolderStore::TStateFolderStore(std::string folder) : FFolder(std::move(folder)) {}

std::string TStateFolderStore::FileFor(const std::string& templatePath) const
{
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(templatePath), QCryptographicHash::Sha256);
    return FFolder + "/" + hash.toHex().left(32).toStdString() + kSuffix;
}

std::optional<TRememberedTemplate> TStateFolderStore::Load(const std::string& templatePath)
{
    const std::string file = FileFor(templatePath);
    TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.Get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw Exception("cannot read " + file + ": " + Reason(errno));
    }
    TRememberedTemplate kept;
    try {
        kept = ReadRememberedFile(ReadWhole(fd.Get(), file));
    } catch (const Exception& e) {
        throw Exception(file + " is damaged (" + e.Message() + ")");
    }
    // Another path with the same file name: what is kept there is not this template's.
    if (kept.Path != templatePath)
        return std::nullopt;
    return kept;
}

void TStateFolderStore::Save(const TRememberedTemplate& kept)
{
    MakeFolder();
    const std::string file = FileFor(kept.Path);
    std::string temporary = FFolder + "/.tmp-XXXXXX";
    // mkstemp creates the file with mode 0600.
    TFileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0)
        throw Exception("cannot write in " + FFolder + ": " + Reason(errno));
    try {
        WriteWhole(fd.Get(), WriteRememberedFile(kept), temporary);
        if (::fsync(fd.Get()) != 0 || ::close(fd.Release()) != 0)
            throw Exception("cannot write " + temporary + ": " + Reason(errno));
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            throw Exception("cannot replace " + file + ": " + Reason(errno));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself lasts once the folder is synced too.
    TFileDescriptor folder(::open(FFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
}

void TStateFolderStore::Forget(const std::string& templatePath)
{
    const std::string file = FileFor(templatePath);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        throw Exception("cannot remove " + file + ": " + Reason(errno));
}

void TStateFolderStore::ForgetAll()
{
    std::error_code error;
    std::filesystem::directory_iterator entries(FFolder, error);
    if (error == std::errc::no_such_file_or_directory)
        return;
    if (error)
        throw Exception("cannot read " + FFolder + ": " + error.message());
    // Only the files this store writes: anything else a user put there stays.
    for (const std::filesystem::directory_entry& entry : entries) {
        if (IsOurFile(entry.path()) && ::unlink(entry.path().c_str()) != 0 && errno != ENOENT)
            throw Exception("cannot remove " + entry.path().string() + ": " + Reason(errno));
    }
}

void TStateFolderStore::MakeFolder() const
{
    std::error_code error;
    std::filesystem::create_directories(FFolder, error);
    if (error)
        throw Exception("cannot create " + FFolder + ": " + error.message());
    // Values the user typed are theirs alone.
    if (::chmod(FFolder.c_str(), 0700) != 0)
        throw Exception("cannot protect " + FFolder + ": " + Reason(errno));
}

std::string DefaultStateFolder(const TVariableLookup& variables)
{
    return XdgBaseFolder(variables, "XDG_STATE_HOME", ".local/state") + "/cmdform";
}
