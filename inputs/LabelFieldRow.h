#pragma once
// The caption-and-field row shared by the text, path, combo and menu inputs.

class QBoxLayout;
class QLabel;
class QString;
class QWidget;

/// Puts caption at the row's left, sized to its text and as high as the field, and the field
/// 5 pixels after it, stretching to 5 pixels before the row's right edge. A caption too long
/// for half the row takes about half and is cut short, so that the field keeps its room. "&x"
/// in the caption makes Alt+x focus the field. The field is named after the caption (less its "&")
/// for screen readers.
void SetupLabelAndField(QBoxLayout* row, QLabel* label, QWidget* field, const QString& caption);

/// Shows a caption as plain text, never as rich text.
void SetCaption(QLabel* label, const QString& caption);
