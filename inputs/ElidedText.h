#pragma once
// Widgets that show their text cut at the end with "…" when it does not fit, the full text then
// being their tooltip: a caption, a check box, a radio button and a radio group's frame. None of
// them asks for more width than an ellipsis, so no text can widen the dialog.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include <utility>

/// The text as it is shown: "&x" shows x, "&&" shows "&".
QString WithoutMnemonics(const QString& text);

/// A one-line plain-text caption. With a buddy, "&x" in the text still makes Alt+x focus the
/// buddy, whatever part of the text is shown.
class TElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool IsElided() const;
    /// "&x" underlines x even without a buddy, as in every other caption; Alt+x does nothing then.
    void SetUnderlinesLetter(bool underlines);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool ReadsMnemonic() const { return buddy() || FUnderlinesLetter; }
    int TextFlags() const;

    bool FUnderlinesLetter = false;
};

/// A check box or radio button whose text is cut to the width it has.
template <typename TButton, QStyle::SubElement TContents> class TElidedButton : public TButton {
public:
    template <typename... TArgs> explicit TElidedButton(TArgs&&... args);

    QSize minimumSizeHint() const override;
    bool IsElided() const;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void resizeEvent(QResizeEvent* event) override;
};

using TElidedCheckBox = TElidedButton<QCheckBox, QStyle::SE_CheckBoxContents>;
using TElidedRadioButton = TElidedButton<QRadioButton, QStyle::SE_RadioButtonContents>;

template <typename TButton, QStyle::SubElement TContents>
template <typename... TArgs>
TElidedButton<TButton, TContents>::TElidedButton(TArgs&&... args) : TButton(std::forward<TArgs>(args)...)
{
    // A button's own policy keeps it as wide as its text; this one may shrink to its ellipsis.
    this->setSizePolicy(QSizePolicy::Preferred, this->sizePolicy().verticalPolicy());
}

extern template class TElidedButton<QCheckBox, QStyle::SE_CheckBoxContents>;
extern template class TElidedButton<QRadioButton, QStyle::SE_RadioButtonContents>;

/// A group box whose title is cut to the frame's width.
class TElidedGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TElidedGroupBox(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    bool IsElided() const;

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void resizeEvent(QResizeEvent* event) override;
};
