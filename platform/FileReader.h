#pragma once
// TFileReader: reads the start of a file, a pipe or a device as bytes; TLinuxFileReader reads the
// file system, in bounded chunks, and says when a file keeps it waiting.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class TFileReader {
public:
    virtual ~TFileReader() = default;
    /// The bytes up to the first line break (CR or LF) or NUL, that byte included, or the whole
    /// file when it has none. Throws EFOpenError with the system's reason when it cannot be read.
    virtual std::string ReadFirstLine(const std::string& path) const = 0;
};

/// What a read does while the file gives nothing for a while: a FIFO nobody writes to yet, a
/// terminal nobody types into.
class TReadWaiting {
public:
    virtual ~TReadWaiting() = default;
    /// Once, when the file has given nothing for the reader's patience.
    virtual void Waiting(const std::string& path) = 0;
    /// Asked every tenth of a second from then on; false gives up the read (ECancelled).
    virtual bool KeepWaiting() = 0;
    /// The read has ended, one way or the other, after Waiting.
    virtual void DoneWaiting() = 0;
};

class TLinuxFileReader : public TFileReader {
public:
    /// lineLimit: the longest first line taken, in bytes; waiting: told when a file keeps the read
    /// waiting for patience (none: the read waits without a word).
    explicit TLinuxFileReader(size_t lineLimit, std::unique_ptr<TReadWaiting> waiting = nullptr,
                              std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~TLinuxFileReader() override;

    /// Reading stops at the line break: the rest of a file may be huge, sparse or endless, and a
    /// pipe may stay open. A line longer than the limit is refused (ETemplateError) with its size
    /// as far as it was counted.
    std::string ReadFirstLine(const std::string& path) const override;

private:
    const size_t FLineLimit;
    const std::unique_ptr<TReadWaiting> FWaiting;
    const std::chrono::milliseconds FPatience;
};

/// The longest template line taken: a command line longer than exec allows could never run.
size_t TemplateLineLimit();
