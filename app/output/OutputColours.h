#pragma once
// The colours of the output window, worked out from the palette so that they stay readable on a
// light and on a dark desktop: what marks standard error, and the status of a failed command.

#include <QColor>

class QPalette;

/// The contrast of two colours as the web's accessibility guidelines define it: from 1 (the same
/// lightness) to 21 (black on white). Text needs 4.5, other marks 3.
double ContrastRatio(const QColor& a, const QColor& b);

/// hue, made lighter or darker (away from background) until it reaches minimum contrast against
/// background, its hue and saturation kept as far as that allows.
QColor ReadableOn(const QColor& hue, const QColor& background, double minimum);

struct TOutputColours {
    QColor ErrorText;    ///< text from standard error: set apart, but no alarm
    QColor ErrorMark;    ///< the bar in the margin beside lines from standard error
    QColor FailedStatus; ///< the status line of a command that failed (drawn bold)
};

/// The colours for a window drawn with palette: text on its base colour, the status on its window
/// colour.
TOutputColours OutputColours(const QPalette& palette);
