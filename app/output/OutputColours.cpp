#include "app/output/OutputColours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;
// Standard error is set apart by a warm brown, not by the red of an alarm; a failed status is red.
const QColor kErrorHue(0x9a, 0x5b, 0x13);
const QColor kFailedHue(0xc0, 0x10, 0x10);

double Channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) + 0.0722 * Channel(colour.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lightness moves in small steps toward black on a light background and toward white on a
// dark one; at the end of the scale the contrast is the most the background allows.
QColor ReadableOn(const QColor& hue, const QColor& background, double minimum)
{
    const bool darken = ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white);
    const QColor start = hue.toHsl();
    QColor colour = start;
    for (int step = 0; step <= 100 && ContrastRatio(colour, background) < minimum; ++step) {
        const double lightness = darken ? start.lightnessF() * (1.0 - step / 100.0)
                                        : start.lightnessF() + (1.0 - start.lightnessF()) * step / 100.0;
        colour = QColor::fromHslF(start.hslHueF(), start.hslSaturationF(), float(lightness));
    }
    // To whole 8-bit channels, as the colour is drawn.
    return QColor::fromRgb(colour.rgb());
}

TOutputColours OutputColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    return {ReadableOn(kErrorHue, base, kTextContrast), ReadableOn(kErrorHue, base, kMarkContrast),
            ReadableOn(kFailedHue, palette.color(QPalette::Window), kTextContrast)};
}
