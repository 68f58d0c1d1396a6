#pragma once
// TerminalColour, StyleFormat: the colours and attributes a program on the terminal asked for, as
// the output view draws them: the 256-colour palette of xterm and true colour, kept readable on
// the window's light or dark base.

#include "app/output/CellStyle.h"

#include <QColor>
#include <QTextCharFormat>

class QPalette;

/// The colour an indexed or true colour stands for (xterm's palette); invalid for the default.
QColor TerminalColour(std::uint32_t colour);

/// The text format of style on palette: a colour on the window's own base made readable (at
/// least the contrast text needs), one on a background of the program's choosing drawn as asked;
/// reverse swaps the two, bold, italic, underline and strike-through as named.
QTextCharFormat StyleFormat(const TCellStyle& style, const QPalette& palette);
