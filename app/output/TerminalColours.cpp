/*
 * Turns a terminal cell's style into a Qt character format. Indexed colours follow xterm's
 * 256-colour table, RGB colours are used as they are, and any other kind gives an invalid colour,
 * so the palette's colour applies.
 */
#include "app/output/TerminalColours.h"

#include "app/output/OutputColours.h"

#include <QPalette>

#include <array>

namespace {

constexpr double kTextContrast = 4.5;

// xterm's first sixteen colours.
constexpr std::array<QRgb, 16> kBasic = {
    0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5,
    0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff,
};

QColor Indexed(unsigned index)
{
    if (index < 16)
        return QColor(kBasic[index]);
    if (index < 232) {
        // The 6 × 6 × 6 cube.
        const unsigned cube = index - 16;
        // Steps 1 to 5 give 95 to 255 in steps of 40. For example, index 196 gives cube 180,
        // levels 5, 0 and 0, so the colour is (255, 0, 0).
        const auto level = [](unsigned step) { return step == 0 ? 0 : 55 + 40 * int(step); };
        return QColor(level(cube / 36), level(cube / 6 % 6), level(cube % 6));
    }
    // The 24 greys run from 8 at index 232 to 238 at index 255.
    const int grey = 8 + 10 * int(index - 232);
    return QColor(grey, grey, grey);
}

} // namespace

QColor TerminalColour(std::uint32_t colour)
{
    switch (colour & TCellStyle::kKindMask) {
    case TCellStyle::kIndexed:
        return Indexed(colour & 0xff);
    case TCellStyle::kRgb:
        return QColor(QRgb(colour & 0xffffff));
    default:
        return QColor();
    }
}

QTextCharFormat StyleFormat(const TCellStyle& style, const QPalette& palette)
{
    QColor foreground = TerminalColour(style.Foreground);
    QColor background = TerminalColour(style.Background);
    // An unset colour takes the palette's text or base colour before the swap, so reversed default
    // text still shows.
    if (style.Flags & TCellStyle::Reverse) {
        const QColor text = foreground.isValid() ? foreground : palette.color(QPalette::Text);
        foreground = background.isValid() ? background : palette.color(QPalette::Base);
        background = text;
    }
    QTextCharFormat format;
    if (background.isValid())
        format.setBackground(background);
    // Without a background of its own the text is drawn on the palette's base, so the foreground
    // is checked against that base with ReadableOn at kTextContrast.
    if (foreground.isValid())
        format.setForeground(
            background.isValid() ? foreground : ReadableOn(foreground, palette.color(QPalette::Base), kTextContrast));
    if (style.Flags & TCellStyle::Bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(style.Flags & TCellStyle::Italic);
    format.setFontUnderline(style.Flags & TCellStyle::Underline);
    format.setFontStrikeOut(style.Flags & TCellStyle::Strike);
    return format;
}
