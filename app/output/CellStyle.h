#pragma once
// TCellStyle and TStyleSpan: how a stretch of terminal text is drawn (colours and attributes), as
// the output model keeps it beside a line's text; the view turns it into a text format.

#include <QtGlobal>

#include <cstdint>

struct TCellStyle {
    /// A colour: kDefaultColour, or its kind in the top byte and its value below (an index of the
    /// 256-colour palette, or 0xRRGGBB).
    enum : std::uint32_t { kDefaultColour = 0, kIndexed = 1u << 24, kRgb = 2u << 24, kKindMask = 0xffu << 24 };
    enum : std::uint8_t { Bold = 1, Underline = 2, Italic = 4, Reverse = 8, Strike = 16 };

    std::uint32_t Foreground = kDefaultColour;
    std::uint32_t Background = kDefaultColour;
    std::uint8_t Flags = 0;

    bool Plain() const { return Foreground == kDefaultColour && Background == kDefaultColour && Flags == 0; }
    friend bool operator==(const TCellStyle&, const TCellStyle&) = default;
};

/// The characters [From, From + Length) of a line's text drawn in Style.
struct TStyleSpan {
    qsizetype From = 0;
    qsizetype Length = 0;
    TCellStyle Style;
    friend bool operator==(const TStyleSpan&, const TStyleSpan&) = default;
};
