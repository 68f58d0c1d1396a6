#include "inputs/BrowseButton.h"

#include "inputs/BrowsePath.h"
#include "platform/FileChooser.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTextDocument>

#include <utility>

TBrowseButton::TBrowseButton(QLineEdit* field, TFileChooser* chooser, QWidget* parent)
    : QToolButton(parent), FField(field), FChooser(chooser)
{
    setText(QStringLiteral("…"));
    setAccessibleName(tr("Browse"));
    setFocusPolicy(Qt::NoFocus);
    // A click on the button opens the kind the field's text calls for; its arrow offers both.
    setPopupMode(QToolButton::MenuButtonPopup);
    SetCaption(QString());
    connect(this, &QToolButton::clicked, this, [this] { Browse(std::exchange(FShiftOnRelease, false)); });
    // The keys belong to the field alone: F4 in another path field opens that field's chooser.
    for (const bool otherKind : {false, true}) {
        auto* key = new QShortcut(otherKind ? QKeySequence(Qt::SHIFT | Qt::Key_F4) : QKeySequence(Qt::Key_F4), field);
        key->setContext(Qt::WidgetShortcut);
        connect(key, &QShortcut::activated, this, [this, otherKind] { Browse(otherKind); });
    }
}

void TBrowseButton::SetCaption(const QString& caption)
{
    FTitle = caption.isEmpty() ? tr("Browse") : caption;
    const QString what = caption.isEmpty() ? tr("the path") : tr("“%1”", "a row's caption, quoted").arg(caption);
    const QString choose = tr("Choose %1 with the file chooser (F4).").arg(what);
    const QString kinds = tr("The arrow offers a file or a folder; with Shift (Shift+F4) the button opens for a folder "
                             "instead of a file, or the other way round.");
    // As plain text: a caption that looks like markup is shown as it stands.
    setToolTip(Qt::convertFromPlainText(choose + u'\n' + kinds));
    // A screen reader reads a tooltip as the description, markup and all: it gets the text alone.
    setAccessibleDescription(choose + u' ' + kinds);
    // The button never has the focus, the field does: the field tells of the keys.
    FField->setAccessibleDescription(tr("F4 opens the file chooser; Shift+F4 opens it for a folder instead of a "
                                        "file, or the other way round."));
}

void TBrowseButton::Browse(bool otherKind)
{
    const TFileChoice choice = ChoiceForPath(FField->text(), QDir::currentPath(), FHome);
    Open(otherKind ? OtherKindOf(choice) : choice);
}

void TBrowseButton::BrowseFor(TFileChoice::TMode mode)
{
    const TFileChoice choice = ChoiceForPath(FField->text(), QDir::currentPath(), FHome);
    Open(choice.Mode == mode ? choice : OtherKindOf(choice));
}

void TBrowseButton::Open(TFileChoice choice)
{
    if (!FChooser)
        return;
    choice.Title = FTitle;
    const QString previous = FField->text();
    const std::optional<QString> chosen = FChooser->Choose(choice, window());
    if (chosen && !chosen->isEmpty())
        FField->setText(FieldTextFor(QDir::cleanPath(*chosen), previous, QDir::currentPath(), FHome));
    // When the chooser closes, the window manager may give the keys to another window of the
    // program (an output window); they belong to the field the chooser was opened from.
    FField->window()->activateWindow();
    FField->setFocus(Qt::OtherFocusReason);
}

// Built when first needed: a dialog may hold thousands of path rows.
QMenu* TBrowseButton::KindMenu()
{
    if (!menu()) {
        auto* kinds = new QMenu(this);
        kinds->addAction(tr("Choose a &File…"), this, [this] { BrowseFor(TFileChoice::File); });
        kinds->addAction(tr("Choose a F&older…"), this, [this] { BrowseFor(TFileChoice::Folder); });
        setMenu(kinds);
    }
    return menu();
}

// The arrow opens the menu on the press, so the menu must be there by then.
void TBrowseButton::mousePressEvent(QMouseEvent* event)
{
    KindMenu();
    QToolButton::mousePressEvent(event);
}

// Shift as it was when the button was released, which is when the click happens.
void TBrowseButton::mouseReleaseEvent(QMouseEvent* event)
{
    FShiftOnRelease = event->modifiers().testFlag(Qt::ShiftModifier);
    QToolButton::mouseReleaseEvent(event);
}

void TBrowseButton::contextMenuEvent(QContextMenuEvent* event)
{
    KindMenu()->exec(event->globalPos());
}
