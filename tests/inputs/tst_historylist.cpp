// The values a field was given last: a list that Down opens in text and path fields, more entries
// in a combo box's own list, and nothing of either while no list is offered.

#include "ActiveWindow.h"
#include "TemplateFixture.h"
#include "inputs/EditForPath.h"
#include "inputs/EditInput.h"
#include "inputs/HistoryList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Converts the data rows' byte arrays into the std::string list that OfferHistory takes, keeping
// each value's bytes as they are.
std::vector<std::string> Values(const QByteArrayList& values)
{
    std::vector<std::string> list;
    for (const QByteArray& value : values)
        list.push_back(value.toStdString());
    return list;
}

// Shown, active, with the focus on the first field.
QLineEdit* FocusedField(TTemplateFixture& t)
{
    // Returns null on any failure, so the caller's QVERIFY(edit) reports it. setFocus is followed
    // by a wait because the focus arrives through events.
    t.Form->show();
    if (!QTest::qWaitForWindowExposed(t.Form.get()))
        return nullptr;
    if (!ActivateAndWait(t.Form.get()))
        return nullptr;
    auto* edit = t.Row(0)->findChild<QLineEdit*>();
    edit->setFocus();
    return QTest::qWaitFor([edit] { return edit->hasFocus(); }) ? edit : nullptr;
}

} // namespace

class TestHistoryList : public QObject {
    Q_OBJECT

private slots:
    // The offered list runs from latest to oldest: Enter with no Down takes "one", and each Down
    // moves one entry older. The path row checks that the list works beside the field's own
    // completer.
    void downOpensTheList_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArrayList>("offered");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("text field: Enter takes the latest value")
            << QByteArray("<Is|Name|now>") << QByteArrayList{"one", "two"} << 0 << QByteArray("one");
        QTest::newRow("text field: Down goes on to older values")
            << QByteArray("<Is|Name|now>") << QByteArrayList{"one", "two"} << 1 << QByteArray("two");
        QTest::newRow("path field, whose completion stays its own")
            << QByteArray("<Ip|File|/nowhere>") << QByteArrayList{"/a b/c", "d"} << 1 << QByteArray("d");
        QTest::newRow("a value that is no UTF-8 keeps its bytes")
            << QByteArray("<Is|Name|now>") << QByteArrayList{"\xe9t\xe9"} << 0 << QByteArray("\xe9t\xe9");
    }

    void downOpensTheList()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArrayList, offered);
        QFETCH(int, downs);
        QFETCH(QByteArray, command);
        TTemplateFixture t(line);
        // History is offered before the form is shown. Down in the field then opens a popup with
        // one row per offered value.
        t.Factory().NewInputs().at(0)->OfferHistory(Values(offered));
        QLineEdit* edit = FocusedField(t);
        QVERIFY(edit);

        QTest::keyClick(edit, Qt::Key_Down);
        auto* input = dynamic_cast<TEditInput*>(t.Factory().NewInputs().at(0));
        QWidget* popup = input->History()->Popup();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(static_cast<QAbstractItemView*>(popup)->model()->rowCount(), offered.size());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        // Return in the popup closes it and sets the field's value.
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(t.Command(), command);
        // The pick does not run the command; the next Enter does.
        QCOMPARE(t.Launcher->Launches, QStringList());
    }

    // With no history offered, Down opens no popup, leaves the text as it was, and creates no
    // THistoryList at all.
    void withoutAListDownLeavesTheFieldAlone()
    {
        TTemplateFixture t("<Is|Name|now>");
        QLineEdit* edit = FocusedField(t);
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(edit->text(), QString("now"));
        QCOMPARE(t.Form->findChildren<THistoryList*>().size(), 0);
    }

    // The temporary tree holds only "alpha". Typing its path plus "/a" must still open the
    // completer's popup and complete to "/alpha", even though a history list has been offered.
    void pathCompletionStillWorksBesideTheList()
    {
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkpath("alpha"));
        TTemplateFixture t("<Ip|Path>");
        t.Factory().NewInputs().at(0)->OfferHistory({"/kept"});
        QLineEdit* edit = FocusedField(t);
        QVERIFY(edit);
        QTest::keyClicks(edit, tree.path() + "/a");
        QCompleter* completer = edit->completer();
        QVERIFY(completer);
        QTRY_VERIFY(completer->popup()->isVisible());
        QTRY_COMPARE(completer->currentCompletion(), tree.path() + "/alpha");
    }

    // Offered values are added after the combo's own entries. The duplicate "pear" is not listed
    // twice, leaving four items. The current entry stays "apple", and choosing item 3 gives back
    // the value's original bytes, not the shown text.
    void comboListsTheValuesAfterItsEntries()
    {
        TTemplateFixture t("<Ic|Fruit|apple|pear>");
        t.Factory().NewInputs().at(0)->OfferHistory({"kiwi", "pear", "\xe9t\xe9"});
        auto* combo = t.Row(0)->findChild<QComboBox*>();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, QStringList({"apple", "pear", "kiwi", QStringLiteral("\uefe9t\uefe9")}));
        QCOMPARE(t.Command(), QByteArray("apple"));
        combo->setCurrentIndex(3);
        QCOMPARE(t.Command(), QByteArray("\xe9t\xe9"));
    }

    // A menu is pick-only, so it reports that it takes no history.
    void pickOnlyListsTakeNoValues()
    {
        TTemplateFixture t("<Im|Mode|Fast|-f|Slow|-s>");
        QVERIFY(!t.Factory().NewInputs().at(0)->OffersHistory());
    }
};

QTEST_MAIN(TestHistoryList)
#include "tst_historylist.moc"
