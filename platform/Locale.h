#pragma once
// TLocale: what the locale's character set means for the template's bytes. TCharsetLocale answers
// for a character set named as nl_langinfo(CODESET) names it; TLinuxLocale for the process's own.

#include <string>

/// A byte that is no character of the set stands in the widgets' text for the character
/// kByteEscape + the byte, one of the Private Use Area's, and turns back into that byte when the
/// text is read: a field keeps the bytes it cannot show, whatever the user edits around them.
inline constexpr char32_t kByteEscape = 0xEF00;

class TLocale {
public:
    virtual ~TLocale() = default;
    /// True when the character set is a double-byte one whose trail bytes reach into ASCII
    /// (Shift_JIS/CP932, GBK/GB18030, Big5, CP949), so that a byte 0x80-0xFF and the byte after it
    /// must be read as one character. UTF-8 and the single-byte sets answer false.
    virtual bool HasAsciiTrailBytes() const = 0;
    /// The template's bytes as UTF-8, for the widgets. A byte that starts no character of the set
    /// becomes its escape (kByteEscape); so do the bytes of a character that is itself one of the
    /// escapes, so that FromUtf8 gives every byte back.
    virtual std::string ToUtf8(const std::string& bytes) const = 0;
    /// UTF-8 text from the widgets as the character set's bytes: an escape becomes its byte, a
    /// character the set lacks becomes "?".
    virtual std::string FromUtf8(const std::string& text) const = 0;
};

/// Only the double-byte sets are converted, with glibc's iconv; every other set is taken as UTF-8,
/// as Qt takes the local 8-bit encoding on Linux.
class TCharsetLocale : public TLocale {
public:
    explicit TCharsetLocale(std::string charset);
    bool HasAsciiTrailBytes() const override;
    std::string ToUtf8(const std::string& bytes) const override;
    std::string FromUtf8(const std::string& text) const override;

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
