#pragma once
// TFileReader: reads the start of a file, a pipe or a device as bytes; TLinuxFileReader reads the
// file system.

#include <string>

class TFileReader {
public:
    virtual ~TFileReader() = default;
    /// The bytes up to the first line break (CR or LF) or NUL, that byte included, or the whole
    /// file when it has none. Throws EFOpenError with the system's reason when it cannot be read.
    virtual std::string ReadFirstLine(const std::string& path) const = 0;
};

class TLinuxFileReader : public TFileReader {
public:
    /// Reading stops at the line break: the rest of a file may be huge, and a pipe may stay open.
    std::string ReadFirstLine(const std::string& path) const override;
};
