#pragma once
// TMarkedText: a text whose bytes are marked where they came from data (a published parameter)
// rather than from the template, so that no rule of the template language reads them as syntax.

#include <string>
#include <vector>

/// One flag per byte of a text: true where the byte is data.
using TDataMask = std::vector<bool>;

/// A %NAME% reference that the expansion replaced: where its value lies in the expanded text,
/// and where the reference itself was written.
struct TReplacedSpan {
    size_t At;
    size_t Length;
    size_t SourceAt;
    size_t SourceLength;
};

struct TMarkedText {
    std::string Text;
    TDataMask Data; ///< as long as Text
    /// The replaced references in the order of the text; none for a text that was not expanded.
    std::vector<TReplacedSpan> Replaced;
    /// The text as written, before the expansion; empty when it is Text itself.
    std::string Source;
};

/// Where the byte at pos of an expanded text was written before the expansion: a byte of a
/// value is put at the "%" that opens its reference.
size_t SourcePosition(const std::vector<TReplacedSpan>& replaced, size_t pos);
/// Where a stretch of an expanded text that ends before end ends as written: after the whole
/// reference when its last byte is part of a value.
size_t SourceEnd(const std::vector<TReplacedSpan>& replaced, size_t end);

/// text with every data byte equal to byte written twice; template bytes stay single. The
/// widgets' "&&" is how a caption shows a plain "&", so a data "&" never becomes a mnemonic.
std::string DoubleDataBytes(const std::string& text, const TDataMask& data, char byte);
