#include "inputs/LabelFieldRow.h"

#include "inputs/ElidedText.h"

#include <QBoxLayout>
#include <QLabel>

void SetCaption(QLabel* label, const QString& caption)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
}

void SetupLabelAndField(QBoxLayout* row, QLabel* label, QWidget* field, const QString& caption)
{
    SetCaption(label, caption);
    label->setBuddy(field);
    // Screen readers name a field after its caption; a combo box would otherwise be named
    // after the entry it shows.
    field->setAccessibleName(WithoutMnemonics(caption));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFixedHeight(field->sizeHint().height());
    // Caption and field share the row equally, but the caption never grows beyond its text and
    // asks for nothing of its own: a short caption leaves the rest to the field, a long one takes
    // half and shows the end of its text cut off.
    label->setMaximumWidth(label->sizeHint().width());
    label->setMinimumWidth(label->minimumSizeHint().width());
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(label, 1, Qt::AlignTop);
    row->addWidget(field, 1, Qt::AlignTop);
    label->show();
    field->show();
}
