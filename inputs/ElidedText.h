#pragma once
// Widgets that show their text cut at the end with "…" when it does not fit, the full text then
// being their tooltip: a caption, a check box, a radio button and a radio group's frame. None of
// them asks for more width than an ellipsis, so no text can widen the dialog.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

/// The text as it is shown: "&x" shows x, "&&" shows "&".
QString WithoutMnemonics(const QString& text);

/// A one-line plain-text caption. With a buddy, "&x" in the text still makes Alt+x focus the
/// buddy, whatever part of the text is shown.
class TElidedLabel : public QLabel {
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool IsElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int TextFlags() const;
};

class TElidedCheckBox : public QCheckBox {
public:
    explicit TElidedCheckBox(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool IsElided() const;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void resizeEvent(QResizeEvent* event) override;
};

class TElidedRadioButton : public QRadioButton {
public:
    TElidedRadioButton(const QString& text, QWidget* parent);

    QSize minimumSizeHint() const override;
    bool IsElided() const;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void resizeEvent(QResizeEvent* event) override;
};

/// A group box whose title is cut to the frame's width.
class TElidedGroupBox : public QGroupBox {
public:
    explicit TElidedGroupBox(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool IsElided() const;

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void resizeEvent(QResizeEvent* event) override;
};
