#include "inputs/HistoryList.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

THistoryList::THistoryList(QLineEdit* edit)
    : QObject(edit), FEdit(edit), FValues(new QStringListModel(this)), FList(new QCompleter(FValues, this))
{
    // Every value, whatever the field holds: the list is for going back, not for completing.
    FList->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // Not the field's own completer, which a path field needs for the file system: this one is
    // only told which field it serves, and the field takes its pick here.
    FList->setWidget(FEdit);
    connect(FList, qOverload<const QString&>(&QCompleter::activated), FEdit,
            [this](const QString& value) { FEdit->setText(value); });
    FEdit->installEventFilter(this);
}

void THistoryList::SetValues(const QStringList& values)
{
    FValues->setStringList(values);
}

QWidget* THistoryList::Popup() const
{
    return FList->popup();
}

bool THistoryList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FEdit || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Down || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
        || FValues->rowCount() == 0 || OtherListOpen())
        return false;
    FList->setCompletionPrefix(QString());
    FList->complete();
    FList->popup()->setCurrentIndex(FValues->index(0));
    return true;
}

// A path field's completion list, when open, keeps Down for itself.
bool THistoryList::OtherListOpen() const
{
    const QCompleter* own = FEdit->completer();
    return own && own->popup() && own->popup()->isVisible();
}
