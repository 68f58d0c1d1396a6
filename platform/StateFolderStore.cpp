/*
 * Keeps each template's remembered values in a file of its own inside one state folder, named from
 * the first 32 hex digits of the SHA-256 of the template's path plus ".values". Every operation
 * first opens the folder as a TFolder. TFolder walks the path one component at a time from "/" or
 * "." and refuses a final link, a non-folder or another user's folder. Files are then reached only
 * through that descriptor with openat, renameat and unlinkat. A save writes a ".tmp-" file, syncs
 * it and renames it over the old one. Update holds flock on the folder descriptor across its load
 * and save, and ForgetAll removes only the names IsOurName accepts.
 */
#include "platform/StateFolderStore.h"

#include "core/BaseFolder.h"
#include "core/Exceptions.h"
#include "core/RememberedFile.h"
#include "core/Translation.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kSuffix = ".values";
// Half of the 64 hex digits SHA-256 gives, so a values file name is 32 + 7 = 39 bytes; FileName
// and IsOurName must agree on both lengths.
constexpr size_t kHashLength = 32;
constexpr std::string_view kTemporaryPrefix = ".tmp-";
// Temporary names are the prefix plus 6 characters from kNameBytes, 11 bytes in all, with 62
// choices per character.
constexpr size_t kTemporaryLength = 6;
// Far more than any dialog's values; a larger file is not one of ours.
constexpr off_t kLargestFile = off_t{16} * 1024 * 1024;

std::string Reason(int error)
{
    return std::strerror(error);
}

// Owns one descriptor, with -1 meaning none, and closes it on destruction or Reset. Copying is
// deleted so that two owners never close the same number. Release hands the number over without
// closing it, as TFolder does with its walked descriptor and SaveIn does before its own close.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : FFd(fd) {}
    ~TFileDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    void Reset(int fd)
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = fd;
    }
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

// The size is checked again while reading because the file may grow after fstat. Reads go in 64
// KiB chunks, EINTR is retried, and a read of 0 ends the text.
std::string ReadWhole(int fd, const std::string& path)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot read %1: %2"), {path, Reason(errno)}));
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile)
        throw Exception(WithArguments(TranslatedText("StateFolderStore", "%1 is not a file of kept values"), {path}));
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Exception(
                WithArguments(TranslatedText("StateFolderStore", "cannot read %1: %2"), {path, Reason(errno)}));
        if (n == 0)
            return text;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > static_cast<size_t>(kLargestFile))
            throw Exception(
                WithArguments(TranslatedText("StateFolderStore", "%1 is not a file of kept values"), {path}));
    }
}

// Loops because write may take only part of the text; EINTR is retried and every other error
// throws.
void WriteWhole(int fd, const std::string& text, const std::string& path)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Exception(
                WithArguments(TranslatedText("StateFolderStore", "cannot write %1: %2"), {path, Reason(errno)}));
        done += static_cast<size_t>(n);
    }
}

// True when every byte of text is among bytes; an empty text passes.
bool AllOf(std::string_view text, const char* bytes)
{
    return text.find_first_not_of(bytes) == std::string_view::npos;
}

constexpr const char* kNameBytes = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The names this store gives files: remembered values, and temporary files a crashed save left
// behind.
bool IsOurName(std::string_view name)
{
    // Example: a 39-byte name ending in ".values" whose first 32 bytes are lowercase hex, which is
    // what toHex produces. Uppercase digits or any other length are not ours.
    if (name.size() == kHashLength + kSuffix.size() && name.ends_with(kSuffix))
        return AllOf(name.substr(0, kHashLength), "0123456789abcdef");
    if (name.size() == kTemporaryPrefix.size() + kTemporaryLength && name.starts_with(kTemporaryPrefix))
        return AllOf(name.substr(kTemporaryPrefix.size()), kNameBytes);
    return false;
}

// Each character is random_device modulo 62. The device is opened once because it is static. Names
// need not be unique, since SaveIn creates with O_EXCL and tries again on EEXIST.
std::string TemporaryName()
{
    static std::random_device random;
    std::string name(kTemporaryPrefix);
    for (size_t i = 0; i < kTemporaryLength; ++i)
        name += kNameBytes[random() % std::strlen(kNameBytes)];
    return name;
}

// Drops empty parts and ".", keeping "..". Trace of "a//./b/": "a" is kept, the empty part and "."
// are skipped, "b" is kept, and the trailing empty part stops the loop, giving {"a","b"}. "/"
// gives none.
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> components;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start && path.compare(start, end - start, ".") != 0)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

// A link is only seen when status came from lstat or fstatat with AT_SYMLINK_NOFOLLOW. The owner
// is compared with the effective uid.
std::optional<std::string> Refusal(const struct stat& status, const std::string& path)
{
    if (S_ISLNK(status.st_mode))
        return WithArguments(
            TranslatedText("StateFolderStore", "%1 is a symbolic link, not a folder of the user's own"), {path});
    if (!S_ISDIR(status.st_mode))
        return WithArguments(TranslatedText("StateFolderStore", "%1 is not a folder"), {path});
    if (status.st_uid != ::geteuid())
        return WithArguments(TranslatedText("StateFolderStore", "%1 belongs to another user"), {path});
    return std::nullopt;
}

} // namespace

// The state folder, opened: every file is reached through it, never through its path again.
class TStateFolderStore::TFolder {
public:
    /// Opens path; with create, makes it and every missing folder above it. Without create a
    /// missing folder is no error: Exists() is false.
    TFolder(const std::string& path, bool create) : FPath(path)
    {
        const std::vector<std::string> components = Components(path);
        // "", "/" and "." give no component, and these are refused.
        if (components.empty())
            throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot keep values in %1"), {path}));
        TFileDescriptor current(::open(path.starts_with('/') ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // reached is rebuilt only for messages; the walk itself goes through current.
        std::string reached = path.starts_with('/') ? "" : ".";
        for (size_t i = 0; i < components.size(); ++i) {
            reached += "/" + components[i];
            const bool last = i + 1 == components.size();
            // A folder above may be a link the user made; the folder itself must be no link.
            const int next = OpenBelow(current.Get(), components[i], create, last);
            // The return leaves FFd at -1, so Exists() is false. current closes what was opened so
            // far.
            if (next < 0 && errno == ENOENT && !create)
                return;
            if (next < 0)
                throw Exception(Unusable(current.Get(), components[i], reached, errno));
            current.Reset(next);
        }
        struct stat status{};
        if (::fstat(current.Get(), &status) != 0)
            throw Exception(
                WithArguments(TranslatedText("StateFolderStore", "cannot read %1: %2"), {path, Reason(errno)}));
        if (const std::optional<std::string> refusal = Refusal(status, path))
            throw Exception(*refusal);
        // Values the user typed are theirs alone.
        if (create && (status.st_mode & 07777) != 0700 && ::fchmod(current.Get(), 0700) != 0)
            throw Exception(
                WithArguments(TranslatedText("StateFolderStore", "cannot protect %1: %2"), {path, Reason(errno)}));
        // FFd takes the descriptor only after every check has passed, so a throwing constructor
        // leaves nothing open.
        FFd.Reset(current.Release());
    }

    bool Exists() const { return FFd.Get() >= 0; }
    int Fd() const { return FFd.Get(); }
    // Used for messages only; files are opened through Fd().
    std::string PathOf(const std::string& name) const { return FPath + "/" + name; }

private:
    // A folder cmdform makes is 0700 whatever the umask: made otherwise under "umask 000", another
    // user could plant ~/.local/bin/ls, which ~/.profile puts first in PATH.
    static int OpenBelow(int parent, const std::string& name, bool create, bool noFollow)
    {
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
        int fd = ::openat(parent, name.c_str(), flags);
        // A missing folder without create, or any error besides ENOENT, goes back with errno set
        // for Unusable.
        if (fd >= 0 || errno != ENOENT || !create)
            return fd;
        // Another process may make the same folder first (EEXIST); it is then just opened.
        const bool made = ::mkdirat(parent, name.c_str(), 0700) == 0;
        if (!made && errno != EEXIST)
            return -1;
        // A folder made here is opened with O_NOFOLLOW, so a link swapped in after mkdirat is not
        // followed. fchmod then sets 0700 regardless of the umask.
        fd = ::openat(parent, name.c_str(), flags | (made ? O_NOFOLLOW : 0));
        if (fd >= 0 && made && ::fchmod(fd, 0700) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    static std::string Unusable(int parent, const std::string& name, const std::string& path, int error)
    {
        struct stat status{};
        // The entry is looked at without following it, so ELOOP from O_NOFOLLOW on a link is
        // reported as a link.
        if (::fstatat(parent, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (const std::optional<std::string> refusal = Refusal(status, path))
                return *refusal;
        }
        return WithArguments(TranslatedText("StateFolderStore", "cannot open %1: %2"), {path, Reason(error)});
    }

    std::string FPath;
    TFileDescriptor FFd;
};

// Only stores the path; nothing on disk is touched until a call.
TStateFolderStore::TStateFolderStore(std::string folder) : FFolder(std::move(folder)) {}

namespace {

// Two paths sharing the 32-digit prefix share one file; LoadIn compares the stored Path to tell
// them apart.
std::string FileName(const std::string& templatePath)
{
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(templatePath), QCryptographicHash::Sha256);
    return hash.toHex().left(kHashLength).toStdString() + std::string(kSuffix);
}

} // namespace

std::string TStateFolderStore::FileFor(const std::string& templatePath) const
{
    return FFolder + "/" + FileName(templatePath);
}

std::optional<TRememberedTemplate> TStateFolderStore::Load(const std::string& templatePath)
{
    // Opened without create, so loading never makes the folder, and a missing folder means nothing
    // is remembered.
    const TFolder folder(FFolder, false);
    if (!folder.Exists())
        return std::nullopt;
    return LoadIn(folder, templatePath);
}

std::optional<TRememberedTemplate> TStateFolderStore::LoadIn(const TFolder& folder, const std::string& templatePath)
{
    const std::string name = FileName(templatePath);
    const std::string file = folder.PathOf(name);
    // O_NOFOLLOW refuses a link planted as the file. O_NONBLOCK keeps the open of a FIFO from
    // waiting, and ReadWhole then refuses anything not a regular file.
    TFileDescriptor fd(::openat(folder.Fd(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.Get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot read %1: %2"), {file, Reason(errno)}));
    }
    TRememberedTemplate remembered;
    try {
        remembered = ReadRememberedFile(ReadWhole(fd.Get(), file));
    } catch (const Exception& e) {
        // Read and parse errors are both reported with the file's path.
        throw Exception(WithArguments(TranslatedText("StateFolderStore", "%1 is damaged (%2)"), {file, e.Message()}));
    }
    // Another path with the same file name: what is remembered there is not this template's.
    if (remembered.Path != templatePath)
        return std::nullopt;
    return remembered;
}

void TStateFolderStore::Save(const TRememberedTemplate& remembered)
{
    // Takes no lock; only Update calls are serialized against each other.
    SaveIn(TFolder(FFolder, true), remembered);
}

void TStateFolderStore::Update(const std::string& templatePath, const TChange& change)
{
    const TFolder folder(FFolder, true);
    // Blocks until any other Update holding the lock ends; EINTR is retried.
    while (::flock(folder.Fd(), LOCK_EX) != 0) {
        if (errno != EINTR)
            throw Exception(
                WithArguments(TranslatedText("StateFolderStore", "cannot lock %1: %2"), {FFolder, Reason(errno)}));
    }
    std::optional<TRememberedTemplate> current;
    try {
        // Any Exception from LoadIn, not only a parse error, leaves current empty for change.
        current = LoadIn(folder, templatePath);
    } catch (const Exception&) {
        // A damaged file is replaced.
    }
    // The lock is released when folder closes at return, including when SaveIn throws.
    SaveIn(folder, change(current));
    // The lock goes with the folder's descriptor.
}

void TStateFolderStore::SaveIn(const TFolder& folder, const TRememberedTemplate& remembered)
{
    // The name comes from the result's Path, so change decides which file is written.
    const std::string name = FileName(remembered.Path);
    std::string temporary;
    TFileDescriptor fd;
    // Up to 100 names are tried. Only EEXIST leads to another try; any other error stops the loop
    // with errno kept for the message.
    for (int attempt = 0; attempt < 100 && fd.Get() < 0; ++attempt) {
        temporary = TemporaryName();
        fd.Reset(::openat(folder.Fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.Get() < 0 && errno != EEXIST)
            break;
    }
    if (fd.Get() < 0)
        throw Exception(
            WithArguments(TranslatedText("StateFolderStore", "cannot write in %1: %2"), {FFolder, Reason(errno)}));
    // From here every failure removes the temporary file before rethrowing, so no half-written
    // file stays. One left by a crash still matches IsOurName.
    try {
        if (::fchmod(fd.Get(), 0600) != 0) // whatever the umask took away or left
            throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot protect %1: %2"),
                                          {folder.PathOf(temporary), Reason(errno)}));
        WriteWhole(fd.Get(), WriteRememberedFile(remembered), folder.PathOf(temporary));
        // Syncing before the rename puts the contents on disk before the name points at them.
        // Release keeps the destructor from closing the descriptor a second time.
        if (::fsync(fd.Get()) != 0 || ::close(fd.Release()) != 0)
            throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot write %1: %2"),
                                          {folder.PathOf(temporary), Reason(errno)}));
        // Both names are in one folder, so the old file is replaced atomically.
        if (::renameat(folder.Fd(), temporary.c_str(), folder.Fd(), name.c_str()) != 0)
            throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot replace %1: %2"),
                                          {folder.PathOf(name), Reason(errno)}));
    } catch (...) {
        ::unlinkat(folder.Fd(), temporary.c_str(), 0);
        throw;
    }
    // The rename itself lasts once the folder is synced too.
    ::fsync(folder.Fd());
}

void TStateFolderStore::Forget(const std::string& templatePath)
{
    const TFolder folder(FFolder, false);
    const std::string name = FileName(templatePath);
    // A missing folder or missing file is no error.
    if (folder.Exists() && ::unlinkat(folder.Fd(), name.c_str(), 0) != 0 && errno != ENOENT)
        throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot remove %1: %2"),
                                      {folder.PathOf(name), Reason(errno)}));
}

void TStateFolderStore::ForgetAll()
{
    const TFolder folder(FFolder, false);
    if (!folder.Exists())
        return;
    // closedir closes the descriptor it was given, so it gets a duplicate and TFolder's stays
    // open. If fcntl fails, fdopendir fails too and the throw follows.
    DIR* entries = ::fdopendir(::fcntl(folder.Fd(), F_DUPFD_CLOEXEC, 0));
    if (!entries)
        throw Exception(
            WithArguments(TranslatedText("StateFolderStore", "cannot read %1: %2"), {FFolder, Reason(errno)}));
    // Names are collected first and removed after closedir, so that removing entries does not
    // disturb the readdir loop.
    std::vector<std::string> ours;
    while (const dirent* entry = ::readdir(entries)) {
        if (IsOurName(entry->d_name))
            ours.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    // Only the files this store writes: anything else a user put there stays.
    for (const std::string& name : ours) {
        // The first failure throws, and removals already done stay done.
        if (::unlinkat(folder.Fd(), name.c_str(), 0) != 0 && errno != ENOENT)
            throw Exception(WithArguments(TranslatedText("StateFolderStore", "cannot remove %1: %2"),
                                          {folder.PathOf(name), Reason(errno)}));
    }
}

std::optional<std::string> DefaultStateFolder(const TVariableLookup& variables)
{
    // Without a base folder there is no default state folder.
    const std::optional<std::string> stateHome = XdgBaseFolder(variables, "XDG_STATE_HOME", ".local/state");
    if (!stateHome)
        return std::nullopt;
    return *stateHome + "/cmdform";
}

std::optional<std::string> StateFolderRefusal(const std::string& folder)
{
    // lstat so that a link in place of the folder is reported rather than followed.
    struct stat status{};
    if (::lstat(folder.c_str(), &status) != 0)
        return std::nullopt; // missing: made at the first save; unreadable: the store says why
    return Refusal(status, folder);
}
