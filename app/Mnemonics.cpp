/*
 * Collects the texts under a widget that can carry Alt+letters, walking every descendant: a
 * label's text only when it has a buddy, a button's text, a group box's title.
 */
#include "app/Mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

QStringList MnemonicTexts(const QWidget* area)
{
    QStringList texts;
    for (const QWidget* widget : area->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
    }
    return texts;
}
