#include "inputs/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The dynamic properties that mark a widget for the interfaces below.
constexpr char kRoleProperty[] = "cmdformAccessibleRole";
constexpr char kCaptionedProperty[] = "cmdformNamedAfterCaption";

// Qt's generic interface with a role of our choosing.
class TWidgetWithRole : public QAccessibleWidget {
public:
    TWidgetWithRole(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// A combo box as Qt presents it, but for its name. Its children are the list that opens and, in
// an editable box, the text field, which has the focus for it.
class TCaptionedComboBox : public QAccessibleWidget {
public:
    explicit TCaptionedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && !Box()->accessibleName().isEmpty())
            return Box()->accessibleName();
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return Box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == Box()->view())
            return 0;
        if (Box()->isEditable() && child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* focusChild() const override { return Box()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks the factories for each class of an object, the most derived first, and the factory
// installed last first of all: installed once the application has put up its own, this one
// answers for the widgets marked here before Qt's does.
QAccessibleInterface* MarkedWidgetInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const QVariant role = object->property(kRoleProperty); role.isValid())
        return new TWidgetWithRole(widget, QAccessible::Role(role.toInt()));
    if (auto* box = qobject_cast<QComboBox*>(object); box && box->property(kCaptionedProperty).toBool())
        return new TCaptionedComboBox(box);
    return nullptr;
}

// Marks widget for the factory. While a screen reader listens, Qt makes a widget's interface as
// soon as something about it changes, and keeps it: one made before the mark is dropped, so that
// the next look-up makes the marked one.
void Mark(QWidget* widget, const char* property, const QVariant& value)
{
    static const bool installed = [] {
        QAccessible::installFactory(MarkedWidgetInterface);
        return true;
    }();
    (void)installed;
    widget->setProperty(property, value);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<TWidgetWithRole*>(made) && !dynamic_cast<TCaptionedComboBox*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    Mark(widget, kRoleProperty, int(role));
}

void NameAfterCaption(QComboBox* box)
{
    Mark(box, kCaptionedProperty, true);
}
