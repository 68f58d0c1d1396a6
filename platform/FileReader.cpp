#include "platform/FileReader.h"

#include "core/Exceptions.h"
#include "core/TemplateError.h"
#include "core/TemplatePath.h"
#include "platform/CurrentFolder.h"
#include "platform/SystemExecLimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kStopBytes("\r\n\0", 3);
constexpr size_t kChunk = 65536;
// How far a line too long is counted, to say how long it is.
constexpr size_t kCountedAtMost = size_t(1) << 30;
constexpr int kPollMs = 100;

// The file as every other message and the caption name it; as given when there is no absolute
// path to give.
std::string NamedFile(const std::string& path)
{
    const std::string absolute = AbsoluteTemplatePath(path, CurrentFolder());
    return absolute.empty() ? path : absolute;
}

[[noreturn]] void ThrowOpenError(const std::string& path, int error)
{
    throw EFOpenError("Cannot open file \"" + NamedFile(path) + "\". " + std::strerror(error));
}

class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() { ::close(FFd); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

// The bytes of a regular file from the current offset up to a stop byte, counted without keeping
// them, up to kCountedAtMost: how long the line that was too long is.
size_t CountRestOfLine(int fd)
{
    size_t counted = 0;
    char buffer[kChunk];
    while (counted < kCountedAtMost) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        const std::string_view chunk(buffer, static_cast<size_t>(got));
        const size_t stop = chunk.find_first_of(kStopBytes);
        if (stop != std::string_view::npos)
            return counted + stop + 1;
        counted += chunk.size();
    }
    return counted;
}

[[noreturn]] void ThrowTooLong(const std::string& path, size_t size, bool exact, size_t limit)
{
    const std::string length =
        exact ? "is " + std::to_string(size) + " bytes long" : "is longer than " + std::to_string(size) + " bytes";
    throw ETemplateError(path + ": its first line " + length + ", more than a command line can take ("
                         + std::to_string(limit) + " bytes)");
}

} // namespace

TLinuxFileReader::TLinuxFileReader(size_t lineLimit, std::unique_ptr<TReadWaiting> waiting,
                                   std::chrono::milliseconds patience)
    : FLineLimit(lineLimit), FWaiting(std::move(waiting)), FPatience(patience)
{
}

TLinuxFileReader::~TLinuxFileReader() = default;

std::string TLinuxFileReader::ReadFirstLine(const std::string& path) const
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer before anything could be said.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0)
        ThrowOpenError(path, errno);
    const TDescriptor fd(opened);
    struct stat info{};
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode))
        ThrowOpenError(path, EISDIR);

    struct TWaitEnd {
        TReadWaiting* Waiting = nullptr;
        ~TWaitEnd()
        {
            if (Waiting)
                Waiting->DoneWaiting();
        }
    } waitEnd;
    const auto deadline = std::chrono::steady_clock::now() + FPatience;

    std::string text;
    char buffer[kChunk];
    for (;;) {
        pollfd ready{fd.Get(), POLLIN, 0};
        const int polled = ::poll(&ready, 1, kPollMs);
        if (polled < 0 && errno != EINTR)
            ThrowOpenError(path, errno);
        if (polled <= 0) {
            if (FWaiting && !waitEnd.Waiting && std::chrono::steady_clock::now() >= deadline) {
                waitEnd.Waiting = FWaiting.get();
                FWaiting->Waiting(path);
            }
            if (waitEnd.Waiting && !FWaiting->KeepWaiting())
                throw ECancelled("gave up waiting for " + path);
            continue;
        }
        // Bounded chunks, never more than one byte past the limit: a sparse tail of a terabyte
        // is never read, nor memory taken for it.
        const size_t room = FLineLimit + 1 - text.size();
        const ssize_t got = ::read(fd.Get(), buffer, std::min(sizeof buffer, room));
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            ThrowOpenError(path, errno);
        if (got == 0)
            return text;
        const size_t start = text.size();
        text.append(buffer, static_cast<size_t>(got));
        if (const size_t stop = text.find_first_of(kStopBytes, start); stop != std::string::npos) {
            text.resize(stop + 1);
            return text;
        }
        if (text.size() > FLineLimit) {
            if (S_ISREG(info.st_mode)) {
                const size_t size = text.size() + CountRestOfLine(fd.Get());
                ThrowTooLong(path, size, size < kCountedAtMost, FLineLimit);
            }
            ThrowTooLong(path, FLineLimit, false, FLineLimit);
        }
    }
}

size_t TemplateLineLimit()
{
    return SystemExecLimits().Total;
}
