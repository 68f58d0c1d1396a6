#include "inputs/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The dynamic properties that mark a widget for the interfaces below.
constexpr char kRoleProperty[] = "cmdformAccessibleRole";
constexpr char kCaptionedProperty[] = "cmdformNamedAfterCaption";

// Qt's generic interface with a role of our choosing.
class TWidgetWithRole : public QAccessibleWidget {
public:
    TWidgetWithRole(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// The entry a pick-only combo box shows, as read-only text: named after its caption, the box
// gives its entry as an editable box does, in a text child, which is where screen readers look
// for it. Qt's cache owns it, as it owns every interface; it is valid while the box lives.
class TShownEntry : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit TShownEntry(QComboBox* box) : FBox(box) {}

    bool isValid() const override { return FBox; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBox ? FBox->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBox); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QString text(QAccessible::Text kind) const override
    {
        if (!FBox)
            return {};
        if (kind == QAccessible::Name)
            return FBox->accessibleName();
        return kind == QAccessible::Value ? FBox->currentText() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !FBox || !FBox->isVisible();
        return state;
    }

    // Where the box draws its entry, on the screen.
    QRect rect() const override
    {
        if (!FBox)
            return {};
        QStyleOptionComboBox option;
        option.initFrom(FBox);
        const QRect field =
            FBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, FBox);
        return QRect(FBox->mapToGlobal(field.topLeft()), field.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // Text that cannot be selected, with its caret at the start.
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return int(Shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString Shown() const { return FBox ? FBox->currentText() : QString(); }

    QPointer<QComboBox> FBox;
};

// A combo box as Qt presents it, but for its name. Its children are the list that opens and the
// entry shown: the text field of an editable box, which has the focus for it, or the entry of a
// pick-only box as text.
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

    int childCount() const override { return 2; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index != 1)
            return nullptr;
        if (Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        if (!FEntry)
            FEntry = QAccessible::registerAccessibleInterface(new TShownEntry(Box()));
        return QAccessible::accessibleInterface(FEntry);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == Box()->view())
            return 0;
        if (Box()->isEditable() ? child->object() == Box()->lineEdit()
                                : FEntry && child == QAccessible::accessibleInterface(FEntry))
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

    mutable QAccessible::Id FEntry = 0; // the pick-only box's entry, once asked for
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
// soon as something about it changes, and keeps it; Qt 6.8 also makes a widget's interface when a
// child is added to it, listening or not. One made before the mark is dropped, so that the next
// look-up makes the marked one. A widget without children has none made yet unless one listens.
void Mark(QWidget* widget, const char* property, const QVariant& value)
{
    static const bool installed = [] {
        QAccessible::installFactory(MarkedWidgetInterface);
        return true;
    }();
    (void)installed;
    widget->setProperty(property, value);
    if (!QAccessible::isActive() && widget->children().isEmpty())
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
