#include "platform/Locale.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <optional>
#include <string_view>

namespace {

// The UTF-8 of byte's escape: three bytes, EE BC 80 to EE BF BF.
void AppendEscape(std::string& text, unsigned char byte)
{
    const char32_t escape = kByteEscape + byte;
    text += static_cast<char>(0xE0 | (escape >> 12));
    text += static_cast<char>(0x80 | ((escape >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (escape & 0x3F));
}

bool IsEscape(char32_t character)
{
    return character >= kByteEscape && character <= kByteEscape + 0xFF;
}

// The escape whose UTF-8 starts at text[i], or nothing. The text is valid UTF-8.
bool EscapeAt(std::string_view text, size_t i, unsigned char* byte)
{
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEE
        || (static_cast<unsigned char>(text[i + 1]) & 0xFC) != 0xBC)
        return false;
    *byte = static_cast<unsigned char>(((text[i + 1] & 0x03) << 6) | (text[i + 2] & 0x3F));
    return true;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at text[i] (no overlong form, no surrogate,
// nothing above U+10FFFF) and the character itself; 0 when there is none.
size_t Utf8CharacterAt(std::string_view text, size_t i, char32_t* character)
{
    const auto at = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        *character = lead;
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || i + length > text.size() || at(1) < low || at(1) > high)
        return 0;
    char32_t value = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        if (!IsContinuation(at(k)))
            return 0;
        value = (value << 6) | (at(k) & 0x3F);
    }
    *character = value;
    return length;
}

// The bytes of one character, or its escapes when it is itself an escape.
void AppendCharacter(std::string& text, std::string_view bytes, char32_t character)
{
    if (!IsEscape(character)) {
        text += bytes;
        return;
    }
    for (char byte : bytes)
        AppendEscape(text, static_cast<unsigned char>(byte));
}

std::string EscapedUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t character = 0;
        if (const size_t length = Utf8CharacterAt(bytes, i, &character)) {
            AppendCharacter(text, bytes.substr(i, length), character);
            i += length;
        } else {
            AppendEscape(text, static_cast<unsigned char>(bytes[i++]));
        }
    }
    return text;
}

// The number of bytes of the UTF-8 sequence that lead starts; 1 for a byte that starts none.
size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    return lead >= 0xC2 ? 2 : 1;
}

class TConverter {
public:
    TConverter(const char* to, const char* from) : FConverter(iconv_open(to, from)) {}
    ~TConverter()
    {
        if (Valid())
            iconv_close(FConverter);
    }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    bool Valid() const { return FConverter != reinterpret_cast<iconv_t>(-1); }

    /// Converts as much of in as it can to out; false with errno set where it stopped.
    bool Convert(std::string_view& in, std::string& out)
    {
        char buffer[4096];
        char* input = const_cast<char*>(in.data()); // iconv's signature; it does not write the input
        size_t inLeft = in.size();
        bool done = false;
        while (true) {
            char* output = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(FConverter, &input, &inLeft, &output, &outLeft);
            out.append(buffer, static_cast<size_t>(output - buffer));
            if (result != static_cast<size_t>(-1)) {
                done = true;
                break;
            }
            if (errno != E2BIG)
                break;
        }
        const int saved = errno;
        in.remove_prefix(in.size() - inLeft);
        errno = saved;
        return done;
    }

    /// Back to the initial state, the shift sequence that takes it there written to out.
    void Reset(std::string& out)
    {
        char buffer[64];
        char* output = buffer;
        size_t outLeft = sizeof buffer;
        iconv(FConverter, nullptr, nullptr, &output, &outLeft);
        out.append(buffer, static_cast<size_t>(output - buffer));
    }

private:
    iconv_t FConverter;
};

bool HasEscape(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        if (EscapeAt(text, i, &byte))
            return true;
    }
    return false;
}

// The set's bytes as UTF-8, a character at a time, so that what each character's bytes became is
// known: a byte that starts no character becomes its escape. Without a converter for the set,
// the bytes are taken as UTF-8.
std::string EscapedFromCharset(std::string_view bytes, const std::string& charset)
{
    TConverter converter("UTF-8", charset.c_str());
    if (!converter.Valid())
        return EscapedUtf8(bytes);
    std::string text;
    std::string converted;
    for (size_t i = 0; i < bytes.size();) {
        // The shortest run of bytes that is one character; no character of these sets is longer
        // than four bytes.
        size_t length = 0;
        for (size_t tried = 1; tried <= 4 && i + tried <= bytes.size(); ++tried) {
            std::string_view character = bytes.substr(i, tried);
            converted.clear();
            converter.Reset(converted);
            if (converter.Convert(character, converted) && character.empty()) {
                length = tried;
                break;
            }
            if (errno != EINVAL)
                break; // no character of the set starts here
        }
        if (length == 0) {
            AppendEscape(text, static_cast<unsigned char>(bytes[i++]));
            continue;
        }
        if (HasEscape(converted)) {
            for (char byte : bytes.substr(i, length))
                AppendEscape(text, static_cast<unsigned char>(byte));
        } else {
            text += converted;
        }
        i += length;
    }
    return text;
}

// UTF-8 text as the set's bytes: an escape becomes its byte, and a character the set lacks "?".
// Without a charset, or a converter for it, the text is kept as UTF-8.
std::string UnescapedToCharset(std::string_view text, const char* charset)
{
    std::optional<TConverter> converter;
    if (charset) {
        converter.emplace(charset, "UTF-8");
        if (!converter->Valid())
            converter.reset();
    }
    std::string bytes;
    const auto append = [&](std::string_view run) {
        if (!converter) {
            bytes += run;
            return;
        }
        while (!run.empty() && !converter->Convert(run, bytes)) {
            // EILSEQ: a character the set lacks; EINVAL: one cut off at the end
            run.remove_prefix(std::min(run.size(), Utf8SequenceLength(static_cast<unsigned char>(run[0]))));
            bytes += '?';
        }
        converter->Reset(bytes);
    };
    size_t runStart = 0; // of the characters up to the next escape
    for (size_t i = 0; i < text.size();) {
        unsigned char byte = 0;
        if (!EscapeAt(text, i, &byte)) {
            ++i;
            continue;
        }
        append(text.substr(runStart, i - runStart));
        bytes += static_cast<char>(byte);
        i += 3;
        runStart = i;
    }
    append(text.substr(runStart));
    return bytes;
}

bool IsDoubleByteWithAsciiTrails(std::string charset)
{
    std::transform(charset.begin(), charset.end(), charset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::erase(charset, '-');
    std::erase(charset, '_');
    for (const char* name : {"SHIFTJIS", "SJIS", "CP932", "WINDOWS31J", "MSKANJI", "GBK", "GB18030", "CP936", "BIG5",
                             "BIG5HKSCS", "CP950", "CP949", "UHC", "JOHAB"}) {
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
    return FDoubleByte ? EscapedFromCharset(bytes, FCharset) : EscapedUtf8(bytes);
}

std::string TCharsetLocale::FromUtf8(const std::string& text) const
{
    return UnescapedToCharset(text, FDoubleByte ? FCharset.c_str() : nullptr);
}

TLinuxLocale::TLinuxLocale() : TCharsetLocale(nl_langinfo(CODESET)) {}
