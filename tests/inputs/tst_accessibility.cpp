// What a screen reader is told of each kind of row, through Qt's accessibility interfaces: a name
// taken from the row's caption and the role the kind calls for. Left to Qt, a combo box is named
// after the entry it shows, a caption line keeps its "&", and a separator line is a frame, which
// to a screen reader is a window. The tree a screen reader walks over D-Bus is checked end to end
// in tests/a11y.

#include "TemplateFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// The first object of the role in the row's accessibility tree, depth first.
QAccessibleInterface* FirstWithRole(QAccessibleInterface* root, QAccessible::Role role)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        if (child->role() == role)
            return child;
        if (QAccessibleInterface* found = FirstWithRole(child, role))
            return found;
    }
    return nullptr;
}

QAccessibleInterface* InRow(const TTemplateFixture& t, QAccessible::Role role)
{
    return FirstWithRole(QAccessible::queryAccessibleInterface(t.Row(0)), role);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void rowIsNamedAfterItsCaption_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("text field") << QByteArray("<Is|&Name|a>") << QAccessible::EditableText << "Name";
        QTest::newRow("path field") << QByteArray("<Ip|&Folder|/tmp>") << QAccessible::EditableText << "Folder";
        QTest::newRow("editable combo box")
            << QByteArray("<Ic|&Browser|lynx|links>") << QAccessible::ComboBox << "Browser";
        QTest::newRow("its text field") << QByteArray("<Ic|&Browser|lynx|links>") << QAccessible::EditableText
                                        << "Browser";
        QTest::newRow("menu") << QByteArray("<Im|&Quality|High|-q 9|Low|-q 1>") << QAccessible::ComboBox << "Quality";
        QTest::newRow("check box") << QByteArray("<Ix|&Verbose|-v>") << QAccessible::CheckBox << "Verbose";
        QTest::newRow("radio group") << QByteArray("<Ir|&Format|PNG|png|JPEG|jpg>") << QAccessible::Grouping
                                     << "Format";
        QTest::newRow("radio button") << QByteArray("<Ir|&Format|PNG|png|JPEG|jpg>") << QAccessible::RadioButton
                                      << "PNG";
        QTest::newRow("caption line") << QByteArray("<It|&Options>") << QAccessible::StaticText << "Options";
        QTest::newRow("caption line with &&")
            << QByteArray("<It|Fish && &chips>") << QAccessible::StaticText << "Fish & chips";
        QTest::newRow("separator line") << QByteArray("<It|->") << QAccessible::Separator << "";
        // The whole caption, whatever part of it the row has room to show.
        const QString longCaption = QString("A caption far too long for half of the dialog's width ").repeated(4);
        QTest::newRow("caption cut short")
            << ("<Ic|" + longCaption.toUtf8() + "|a|b>") << QAccessible::ComboBox << longCaption;
    }

    void rowIsNamedAfterItsCaption()
    {
        QFETCH(QByteArray, line);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        TTemplateFixture t(line);
        t.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Form.get()));
        QAccessibleInterface* object = InRow(t, role);
        QVERIFY2(object, "no object of that role in the row");
        QCOMPARE(object->text(QAccessible::Name), name);
    }

    // Named after its caption, a combo box still gives the entry it shows, as an editable box
    // does, in a text child, where screen readers look for it; it keeps its list and its actions.
    void comboBoxKeepsItsEntryListAndActions_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("editable combo box")
            << QByteArray("<Ic|&Browser|lynx|links>") << "Browser" << QStringList{"lynx", "links"};
        QTest::newRow("menu") << QByteArray("<Im|&Quality|High|-q 9|Low|-q 1>") << "Quality"
                              << QStringList{"High", "Low"};
    }

    void comboBoxKeepsItsEntryListAndActions()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, caption);
        QFETCH(QStringList, shown);
        TTemplateFixture t(line);
        t.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Form.get()));
        auto* box = t.Row(0)->findChild<QComboBox*>();
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(object->role(), QAccessible::ComboBox);
        QCOMPARE(object->childCount(), 2);
        QAccessibleInterface* list = object->child(0);
        QVERIFY(list);
        QCOMPARE(list->object(), box->view());
        QCOMPARE(object->indexOfChild(list), 0);

        QAccessibleInterface* entry = object->child(1);
        QVERIFY(entry && entry->textInterface());
        QCOMPARE(object->indexOfChild(entry), 1);
        QCOMPARE(entry->parent(), object);
        QCOMPARE(entry->role(), QAccessible::EditableText);
        QCOMPARE(entry->text(QAccessible::Name), caption);
        QCOMPARE(entry->textInterface()->text(0, entry->textInterface()->characterCount()), shown[0]);
        box->setCurrentIndex(1);
        QCOMPARE(entry->textInterface()->text(0, entry->textInterface()->characterCount()), shown[1]);
        QCOMPARE(object->text(QAccessible::Value), shown[1]);
        QCOMPARE(object->text(QAccessible::Name), caption);
        if (box->isEditable()) {
            QCOMPARE(entry->object(), box->lineEdit());
            QCOMPARE(object->focusChild()->object(), box->lineEdit());
        } else {
            QVERIFY(entry->state().readOnly);
            QVERIFY(box->rect().contains(box->mapFromGlobal(entry->rect().center())));
        }

        QAccessibleActionInterface* actions = object->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::showMenuAction(),
                                                      QAccessibleActionInterface::pressAction()}));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(box->view()->isVisible());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!box->view()->isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
