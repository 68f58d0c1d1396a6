#include "platform/Locale.h"

#include <algorithm>
#include <cctype>
#include <langinfo.h>

namespace {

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

TLinuxLocale::TLinuxLocale() : TCharsetLocale(nl_langinfo(CODESET)) {}
