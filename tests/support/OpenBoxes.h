#pragma once
// TOpenBoxes: records and closes every message box that opens on the screen (the
// error boxes and the box of the command line), so that no test waits for a user.

#include "app/CommandLineBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include <functional>

struct TBox {
    QString Title; // as the window system shows it
    QString Text;
    QMessageBox::Icon Icon;
    Qt::TextFormat Format;
    bool Selectable;
    QWidget* Parent;
    QMessageBox::StandardButtons Buttons;
    QStringList Told;            // the names a screen reader is told of the box's parts
    QString Pointer = QString(); // a template error's definition and caret, under the text
    bool PointerFixedPitch = false;
};

class TOpenBoxes {
public:
    TOpenBoxes()
    {
        QObject::connect(&FWatch, &QTimer::timeout, [this] { CloseOpenBox(); });
        FWatch.start(10);
    }

    QList<TBox> Shown;

private:
    void CloseOpenBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            Record(box);
        else if (auto* box = qobject_cast<TCommandLineBox*>(modal))
            Record(box);
        else
            return;
        static_cast<QDialog*>(modal)->done(QDialog::Accepted);
    }

    // The title Qt hands to the window system, where "[*]" may have been taken as a mark.
    static QString ShownTitle(const QWidget* box)
    {
        return box->windowHandle() ? box->windowHandle()->title() : box->windowTitle();
    }

    static QStringList PartNames(QWidget* box)
    {
        QStringList names;
        std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* part) {
            for (int i = 0; i < part->childCount(); ++i) {
                if (QAccessibleInterface* child = part->child(i)) {
                    if (const QString name = child->text(QAccessible::Name); !name.isEmpty())
                        names << name;
                    collect(child);
                }
            }
        };
        collect(QAccessible::queryAccessibleInterface(box));
        return names;
    }

    void Record(QMessageBox* box)
    {
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        const auto* pointer = box->findChild<QLabel*>("qt_msgbox_informativelabel");
        Shown << TBox{ShownTitle(box),
                      box->text(),
                      box->icon(),
                      box->textFormat(),
                      label && (label->textInteractionFlags() & Qt::TextSelectableByMouse),
                      box->parentWidget(),
                      box->standardButtons(),
                      PartNames(box),
                      box->informativeText(),
                      pointer && QFontInfo(pointer->font()).fixedPitch()};
    }

    // A plain text view without an icon, and an OK button.
    void Record(TCommandLineBox* box)
    {
        const auto* buttons = box->findChild<QDialogButtonBox*>();
        QMessageBox::StandardButtons standard;
        if (buttons && buttons->standardButtons() == QDialogButtonBox::Ok)
            standard = QMessageBox::Ok;
        Shown << TBox{ShownTitle(box),
                      box->Text(),
                      QMessageBox::NoIcon,
                      Qt::PlainText,
                      bool(box->TextView()->textInteractionFlags() & Qt::TextSelectableByMouse),
                      box->parentWidget(),
                      standard,
                      PartNames(box)};
    }

    QTimer FWatch;
};
