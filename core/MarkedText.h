#pragma once
// TMarkedText: a text whose bytes are marked where they came from data (a published parameter)
// rather than from the template, so that no rule of the template language reads them as syntax.

#include <string>
#include <vector>

/// One flag per byte of a text: true where the byte is data.
using TDataMask = std::vector<bool>;

struct TMarkedText {
    std::string Text;
    TDataMask Data; ///< as long as Text
};

/// text with every data byte equal to byte written twice; template bytes stay single. The
/// widgets' "&&" is how a caption shows a plain "&", so a data "&" never becomes a mnemonic.
std::string DoubleDataBytes(const std::string& text, const TDataMask& data, char byte);
