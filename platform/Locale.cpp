#include "platform/Locale.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <string_view>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The number of bytes of the UTF-8 sequence that lead starts; 1 for a byte that starts none.
size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    return lead >= 0xC2 ? 2 : 1;
}

// Converts text from one character set to another. What iconv cannot convert is skipped: a byte
// of a sequence the source set does not hold, or a UTF-8 character the target set lacks (skip
// tells how many bytes that is), and unconvertible is written in its place. Without a converter
// for the pair, the text comes back unchanged.
std::string Convert(const std::string& text, const char* to, const char* from, std::string_view unconvertible,
                    size_t (*skip)(unsigned char))
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return text;
    std::string converted;
    char buffer[4096];
    char* in = const_cast<char*>(text.data()); // iconv's signature; it does not write the input
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        converted.append(buffer, static_cast<size_t>(out - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // EILSEQ, or EINVAL for a sequence cut off at the end of the text
        const size_t skipped = std::min(inLeft, skip(static_cast<unsigned char>(*in)));
        in += skipped;
        inLeft -= skipped;
        converted += unconvertible;
    }
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft); // the shift back to the initial state
    converted.append(buffer, static_cast<size_t>(out - buffer));
    iconv_close(converter);
    return converted;
}

size_t OneByte(unsigned char)
{
    return 1;
}

bool IsDoubleByteWithAsciiTrails(std::string charset)
{
    std::transform(charset.begin(), charset.end(), charset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::erase(charset, '-');
    std::erase(charset, '_');
    for (const char* name : {"SHIFTJIS", "SJIS", "CP932", "WINDOWS31J", "MSKANJI", "GBK", "GB18030",
                             "CP936", "BIG5", "BIG5HKSCS", "CP950", "CP949", "UHC", "JOHAB"}) {
        if (charset == name)
            return true;
    }
    return false;
}

} // namespace

TCharsetLocale::TCharsetLocale(std::string charset)
    : FCharset(std::move(charset)), FDoubleByte(IsDoubleByteWithAsciiTrails(FCharset))
{
}

bool TCharsetLocale::HasAsciiTrailBytes() const
{
    return FDoubleByte;
}

std::string TCharsetLocale::ToUtf8(const std::string& bytes) const
{
    return FDoubleByte ? Convert(bytes, "UTF-8", FCharset.c_str(), kReplacementCharacter, OneByte) : bytes;
}

std::string TCharsetLocale::FromUtf8(const std::string& text) const
{
    return FDoubleByte ? Convert(text, FCharset.c_str(), "UTF-8", "?", Utf8SequenceLength) : text;
}

TLinuxLocale::TLinuxLocale() : TCharsetLocale(nl_langinfo(CODESET)) {}
