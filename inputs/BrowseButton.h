#pragma once
// TBrowseButton: the small button at a path field's right end that fills the field from the file
// chooser; F4 in the field does the same.

#include "platform/FileChooser.h"

#include <QToolButton>

class QLineEdit;
class QMenu;

/// The chooser opens for a folder when the field names an existing one or ends in "/", otherwise
/// for a file. The button's arrow (and its right-click menu) offers both kinds, so that a field
/// naming a file can still get a folder; Shift held on the button or with F4 opens for the other
/// kind. The button never takes the focus, so Tab passes it by; the field has the focus, in the
/// active window, once the chooser closes. Without a chooser the button does nothing.
class TBrowseButton : public QToolButton {
    Q_OBJECT

public:
    TBrowseButton(QLineEdit* field, TFileChooser* chooser, QWidget* parent = nullptr);

    /// The field's caption, for the chooser's title and the button's tooltip; also gives the button
    /// and the field their accessible descriptions, which tell of F4 and Shift+F4.
    void SetCaption(const QString& caption);
    /// The folder a leading "~" in the field stands for; none by default.
    void SetHomeFolder(const QString& home) { FHome = home; }
    /// Opens the chooser at the field's path and puts what the user chose into the field.
    void Browse(bool otherKind);
    /// The same for the given kind of entry, whatever the field names.
    void BrowseFor(TFileChoice::TMode mode);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* KindMenu();
    void Open(TFileChoice choice);

    QLineEdit* const FField;
    TFileChooser* const FChooser;
    QString FTitle;
    QString FHome;
    bool FShiftOnRelease = false;
};
