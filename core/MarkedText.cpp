/*
 * Maps places in an expanded text back to where they were written, using the replaced spans sorted
 * by At, and doubles data bytes so that a caption shows them as written.
 */
#include "core/MarkedText.h"

#include <algorithm>

std::string DoubleDataBytes(const std::string& text, const TDataMask& data, char byte)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        // A byte past the end of data counts as template. Example: "a&b" with data {0,1,0} and
        // byte '&' gives "a&&b".
        if (text[i] == byte && i < data.size() && data[i])
            result += byte;
    }
    return result;
}

namespace {

// The last reference that starts at or before pos; none when pos lies before every one.
const TReplacedSpan* SpanBefore(const std::vector<TReplacedSpan>& replaced, size_t pos)
{
    const auto after = std::upper_bound(replaced.begin(), replaced.end(), pos,
                                        [](size_t at, const TReplacedSpan& span) { return at < span.At; });
    return after == replaced.begin() ? nullptr : &*(after - 1);
}

} // namespace

size_t SourcePosition(const std::vector<TReplacedSpan>& replaced, size_t pos)
{
    const TReplacedSpan* span = SpanBefore(replaced, pos);
    if (!span)
        return pos;
    if (pos < span->At + span->Length)
        return span->SourceAt;
    // Example: a reference of 3 bytes written at 4, whose value of 5 bytes lies at 4. Pos 10 is 1
    // past the value, so it maps to 4 + 3 + 1 = 8.
    return span->SourceAt + span->SourceLength + (pos - span->At - span->Length);
}

size_t SourceEnd(const std::vector<TReplacedSpan>& replaced, size_t end)
{
    if (end == 0)
        return 0;
    const TReplacedSpan* span = SpanBefore(replaced, end - 1);
    if (span && end - 1 < span->At + span->Length)
        return span->SourceAt + span->SourceLength;
    return SourcePosition(replaced, end - 1) + 1;
}
