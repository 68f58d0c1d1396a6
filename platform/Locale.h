#pragma once
// TLocale: what the locale's character set means for the template's bytes. TCharsetLocale answers
// for a character set named as nl_langinfo(CODESET) names it; TLinuxLocale for the process's own.

#include <string>

class TLocale {
public:
    virtual ~TLocale() = default;
    /// True when the character set is a double-byte one whose trail bytes reach into ASCII
    /// (Shift_JIS/CP932, GBK/GB18030, Big5, CP949), so that a byte 0x80-0xFF and the byte after it
    /// must be read as one character. UTF-8 and the single-byte sets answer false.
    virtual bool HasAsciiTrailBytes() const = 0;
};

class TCharsetLocale : public TLocale {
public:
    explicit TCharsetLocale(std::string charset);
    bool HasAsciiTrailBytes() const override;

private:
    std::string FCharset;
    bool FDoubleByte;
};

/// The character set of the locale that setlocale(LC_ALL, "") chose; QApplication makes that
/// choice, so this is built after it.
class TLinuxLocale : public TCharsetLocale {
public:
    TLinuxLocale();
};
