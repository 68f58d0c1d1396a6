// Combo boxes, menus, check boxes and radio groups: their values, their failures, the radio
// group's layout, and a dialog of every kind driven through the keyboard.

#include "ActiveWindow.h"
#include "TemplateFixture.h"
#include "core/Exceptions.h"
#include "core/TemplateError.h"
#include "inputs/InputKinds.h"
#include "inputs/StringizableInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Shows the form and waits until it is exposed and active, because later focus checks and key
// clicks need an active window. A failing QVERIFY here only returns from this helper, so the
// calling test still runs on.
void ShowAndActivate(QWidget* form)
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(ActivateAndWait(form));
}

// Picks entry k of whatever choice control the row holds; for a check box, toggles it.
void Pick(QWidget* row, int k)
{
    // The first kind found decides what happens: a combo box, then a check box, then radio
    // buttons. For a check box k is ignored, because it is only toggled. For a combo box, k = -1
    // clears the current index. For radio buttons, k indexes the buttons in findChildren order and
    // must be in range for at().
    if (auto* combo = row->findChild<QComboBox*>())
        combo->setCurrentIndex(k);
    else if (auto* check = row->findChild<QCheckBox*>())
        check->toggle();
    else
        row->findChildren<QRadioButton*>().at(k)->click();
}

// Folds an EInputError raised while the command is built into "error:" plus its cause, so one data
// column can hold either a value or a failure. Any other exception still escapes and fails the
// test.
QByteArray ValueOrError(TTemplateFixture& t)
{
    try {
        return t.Command();
    } catch (const EInputError& e) {
        return "error:" + QByteArray::fromStdString(e.Cause());
    }
}

} // namespace

// Each test builds its form from a template line through TTemplateFixture and reads the resulting
// command back with Command().
class TestChoiceInputs : public QObject {
    Q_OBJECT

private slots:
    // Each row holds four things: a definition, the index given to Pick, the command before the
    // pick and the command after it. A menu lists text/value pairs, so picking 1 in
    // "<Im|Mode|Fast|-f|Slow|-s>" yields "-s", not "Slow". A check box has its checked value in
    // field 2 and its unchecked value in field 3, which is empty when absent. Pick toggles a check
    // box, so its pick column is unused.
    void values_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QByteArray>("picked");

        QTest::newRow("combo shows its first entry")
            << QByteArray("<Ic|Browser|lynx|links>") << 1 << QByteArray("lynx") << QByteArray("links");
        // With only a caption there are no entries, so the index stays -1 and both commands are
        // empty.
        QTest::newRow("combo with only a caption is empty")
            << QByteArray("<Ic|Browser>") << -1 << QByteArray() << QByteArray();
        QTest::newRow("menu yields values, not shown texts")
            << QByteArray("<Im|Mode|Fast|-f|Slow|-s>") << 1 << QByteArray("-f") << QByteArray("-s");
        QTest::newRow("menu entries with the same text are told apart by position")
            << QByteArray("<Im|Mode|Same|1|Same|2>") << 1 << QByteArray("1") << QByteArray("2");
        QTest::newRow("unchecked value defaults to empty")
            << QByteArray("<Ix|Verbose|-v>") << 0 << QByteArray() << QByteArray("-v");
        QTest::newRow("unchecked value from field 3")
            << QByteArray("<Ix|Verbose|-v|-q>") << 0 << QByteArray("-q") << QByteArray("-v");
        QTest::newRow("radio yields the selected button's value")
            << QByteArray("<Ir|Level|Low|1|Mid|2|High|3>") << 2 << QByteArray("1") << QByteArray("3");
        QTest::newRow("radio with one button")
            << QByteArray("<Ir|Only|One|v>") << 0 << QByteArray("v") << QByteArray("v");
        // Only the entry that lacks a value fails: index 0 still yields "-f", and the error names
        // the picked index 1.
        QTest::newRow("menu entry without a value cannot be confirmed")
            << QByteArray("<Im|Mode|Fast|-f|Slow>") << 1 << QByteArray("-f")
            << QByteArray("error:List index out of bounds (1)");
        // With no entries the current index is already -1, so the command fails before any pick
        // and the error names -1.
        QTest::newRow("menu without entries cannot be confirmed")
            << QByteArray("<Im|Mode>") << -1 << QByteArray("error:List index out of bounds (-1)")
            << QByteArray("error:List index out of bounds (-1)");
        QTest::newRow("radio button without a value cannot be confirmed")
            << QByteArray("<Ir|Level|Low|1|High>") << 1 << QByteArray("1")
            << QByteArray("error:List index out of bounds (1)");
        // The first button is selected from the start, so a button without a value fails at index
        // 0 even before the pick.
        QTest::newRow("radio with one text and no value")
            << QByteArray("<Ir|Level|Low>") << 0 << QByteArray("error:List index out of bounds (0)")
            << QByteArray("error:List index out of bounds (0)");
        // An entry that is not valid UTF-8 must come back as the same bytes in the command.
        QTest::newRow("bytes that are not UTF-8 come back unchanged")
            << QByteArray("<Ic|Name|\xff|b>") << 1 << QByteArray("\xff") << QByteArray("b");
    }

    // Both commands go through ValueOrError, so a row whose initial command fails still goes on to
    // the pick.
    void values()
    {
        QFETCH(QByteArray, definition);
        QFETCH(int, pick);
        QFETCH(QByteArray, initial);
        QFETCH(QByteArray, picked);
        TTemplateFixture t(definition);
        QCOMPARE(ValueOrError(t), initial);
        Pick(t.Row(0), pick);
        QCOMPARE(ValueOrError(t), picked);
    }

    // The error text starts with the caption as the user sees it. "Rock && &Roll" shows as "Rock &
    // Roll": the doubled ampersand becomes one, and the mnemonic ampersand is dropped. An empty
    // caption is replaced by "definition 1" and the definition's text, with definitions counted
    // from 1.
    void entryWithoutValueIsReportedOnOK_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("error");
        QTest::newRow("menu entry without a value")
            << QByteArray("ls <Im|Mode|Fast|-f|Slow>") << 1 << "Mode: List index out of bounds (1)";
        QTest::newRow("menu without entries")
            << QByteArray("ls <Im|Mode>") << -1 << "Mode: List index out of bounds (-1)";
        QTest::newRow("radio button without a value")
            << QByteArray("ls <Ir|Level|Low|1|High>") << 1 << "Level: List index out of bounds (1)";
        QTest::newRow("caption named as shown, without its mnemonic")
            << QByteArray("ls <Im|Rock && &Roll|Fast|-f|Slow>") << 1 << "Rock & Roll: List index out of bounds (1)";
        QTest::newRow("input without a caption named by its definition")
            << QByteArray("ls <Im||Fast|-f|Slow> <Is|x|y>") << 1
            << "definition 1 <Im||Fast|-f|Slow>: List index out of bounds (1)";
    }

    // A bad pick found on OK must show exactly one error box and launch nothing. It must also
    // leave the form visible with OK still enabled, so the user can correct the choice.
    void entryWithoutValueIsReportedOnOK()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, pick);
        QFETCH(QString, error);
        TTemplateFixture t(line);
        ShowAndActivate(t.Form.get());
        Pick(t.Row(0), pick);
        t.Form->OKButton->click();
        QCOMPARE(t.Boxes->Shown.size(), 1);
        QCOMPARE(t.Boxes->Shown[0].Kind, TShownBox::Error);
        QCOMPARE(t.Boxes->Shown[0].Text, error);
        QVERIFY(t.Launcher->Launches.isEmpty());
        QVERIFY(t.Form->isVisible());
        QVERIFY(t.Form->OKButton->isEnabled());
    }

    // A check box without its checked value fails while the fixture is being built, with
    // ETemplateError and index 0. Menus and radio groups fail only when their command is built.
    // QFAIL is reached only if loading succeeds.
    void checkBoxWithoutItsValueStopsLoading()
    {
        try {
            TTemplateFixture t("<Ix|Verbose>");
            QFAIL("loaded");
        } catch (const ETemplateError& e) {
            QCOMPARE(QString::fromStdString(e.Cause()), QString("List index out of bounds (0)"));
        }
    }

    // The "@" marker gives the editable combo the focus, and QTRY_VERIFY waits because the focus
    // arrives after activation. The typed text replaces the selected entry text and becomes the
    // value. Enter acts as OK and launches with "Li", and the count stays 2, so typed text is
    // never added as an entry.
    void comboTextIsWhatTheUserTypedAndEnterIsOK()
    {
        TTemplateFixture t("open <@Ic|Browser|lynx|links>");
        ShowAndActivate(t.Form.get());
        auto* combo = t.Row(0)->findChild<QComboBox*>();
        QVERIFY(combo->isEditable());
        QTRY_VERIFY(combo->hasFocus());
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, "Li");
        QCOMPARE(t.Command(), QByteArray("open Li"));
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(t.Launcher->Launches, QStringList{"open|Li"});
        QCOMPARE(combo->count(), 2);
    }

    // "lin" completes inline to "links", the only entry that starts with it ("lynx" does not).
    // "w3m" matches no entry, so Enter launches the text exactly as typed.
    void comboEnterTakesTheInlineCompletionAndIsOK_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("launched");

        QTest::newRow("completed from the list") << "lin" << "open|links";
        QTest::newRow("typed in full") << "links" << "open|links";
        QTest::newRow("no entry starts so") << "w3m" << "open|w3m";
    }

    void comboEnterTakesTheInlineCompletionAndIsOK()
    {
        QFETCH(QString, typed);
        QFETCH(QString, launched);
        TTemplateFixture t("open <@Ic|Browser|lynx|links>");
        ShowAndActivate(t.Form.get());
        auto* combo = t.Row(0)->findChild<QComboBox*>();
        QTRY_VERIFY(combo->hasFocus());
        combo->lineEdit()->selectAll();
        // Where a keyboard's keys go: to the focused box, which hands them to its line edit past
        // the event filters there. A fix that filtered the line edit's keys passed when the keys
        // were sent to the line edit, and failed with a real keyboard.
        QCOMPARE(QApplication::focusWidget(), combo);
        // The keys are sent to the combo itself, the focused widget, as a real keyboard would
        // deliver them.
        QTest::keyClicks(combo, typed);
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(t.Launcher->Launches, QStringList{launched});
    }

    // A menu is a non-editable combo whose items show the texts, while the values stay hidden
    // behind them.
    void menuIsPickOnly()
    {
        TTemplateFixture t("<Im|Mode|Fast|-f|Slow|-s>");
        auto* combo = t.Row(0)->findChild<QComboBox*>();
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->itemText(0), QString("Fast"));
        QCOMPARE(combo->itemText(1), QString("Slow"));
    }

    // firstColumn is the number of buttons in the left column, half the buttons rounded up: 1→1,
    // 3→2, 4→2, 5→3, 12→6. designedHeight is a lower bound that grows by 14 per button: 34 +
    // 14·(n−1) gives 34 for one button, 62 for three and 188 for twelve.
    void radioGroupFillsTwoColumnsAndShowsEveryButton_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("designedHeight");

        QTest::newRow("one button, value given (m = 2)") << QByteArray("<Ir|L|a|1>") << 1 << 34;
        QTest::newRow("one button, no value (m = 1)") << QByteArray("<Ir|L|a>") << 1 << 34;
        QTest::newRow("three buttons (m = 6)") << QByteArray("<Ir|L|a|1|b|2|c|3>") << 2 << 62;
        QTest::newRow("four buttons (m = 8)") << QByteArray("<Ir|L|a|1|b|2|c|3|d|4>") << 2 << 76;
        QTest::newRow("five buttons") << QByteArray("<Ir|L|a|1|b|2|c|3|d|4|e|5>") << 3 << 90;
        QTest::newRow("twelve buttons") << QByteArray("<Ir|L|a|1|b|2|c|3|d|4|e|5|f|6|g|7|h|8|i|9|j|10|k|11|l|12>") << 6
                                        << 188;
    }

    // The first button starts checked, and the row is exactly 5 pixels taller than its group. Each
    // button must lie wholly inside the group. Buttons before firstColumn share button 0's x, and
    // the rest share the x of button firstColumn. Within each column y strictly rises; the test
    // skips i == firstColumn because that button tops the second column. With one button,
    // firstColumn equals the size, so buttons[firstColumn] is never read.
    void radioGroupFillsTwoColumnsAndShowsEveryButton()
    {
        QFETCH(QByteArray, definition);
        QFETCH(int, firstColumn);
        QFETCH(int, designedHeight);
        TTemplateFixture t(definition);
        ShowAndActivate(t.Form.get());
        auto* group = t.Row(0)->findChild<QGroupBox*>();
        const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
        QVERIFY(buttons.first()->isChecked());
        QVERIFY(group->height() >= designedHeight);
        QCOMPARE(t.Row(0)->height(), 5 + group->height());
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY2(group->rect().contains(buttons[i]->geometry()), "a button is cut off");
            const bool inFirst = i < firstColumn;
            QCOMPARE(buttons[i]->x(), inFirst ? buttons[0]->x() : buttons[firstColumn]->x());
            if (i > 0 && i != firstColumn)
                QVERIFY(buttons[i]->y() > buttons[i - 1]->y());
        }
        if (buttons.size() > 1)
            QVERIFY(buttons[firstColumn]->x() > buttons[0]->x());
    }

    // One field list, a kind field, a caption and one entry with its value, serves all four kinds.
    // For a radio group the expected control is the group box, even though the focus goes to a
    // button once the form is shown.
    void focusControlBeforeAttach_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("control");
        QTest::newRow("combo") << 'c' << "QComboBox";
        QTest::newRow("menu") << 'm' << "QComboBox";
        QTest::newRow("check box") << 'x' << "QCheckBox";
        QTest::newRow("radio group") << 'r' << "QGroupBox";
    }

    // The input has only an owner widget and is never placed in a form. GetFocusControl must still
    // return a control at this point.
    void focusControlBeforeAttach()
    {
        QFETCH(char, letter);
        QFETCH(QString, control);
        QWidget owner;
        auto input = CreateInputOfKind(letter, &owner, {"I", "Caption", "a", "1"});
        QWidget* focus = input->GetFocusControl();
        QVERIFY(focus);
        // The kind of control; the class may be ours, derived from it (TElidedGroupBox).
        QVERIFY2(focus->inherits(qPrintable(control)), focus->metaObject()->className());
    }

    // The plain text field comes first, so the marked choice is in row 1. The check below makes
    // sure the focus landed there and not on row 0.
    void markedChoiceHasTheFocusWhenShown_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("focused");
        QTest::newRow("check box") << QByteArray("<Is|A><@Ix|Verbose|-v>") << "QCheckBox";
        QTest::newRow("radio group gives it to the selected button")
            << QByteArray("<Is|A><@Ir|Level|Low|1|High|2>") << "QRadioButton";
    }

    void markedChoiceHasTheFocusWhenShown()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, focused);
        TTemplateFixture t(line);
        ShowAndActivate(t.Form.get());
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->metaObject()->className(), focused);
        QVERIFY(t.Row(1)->isAncestorOf(QApplication::focusWidget()));
        // For a radio group the focus must sit on the button that is selected, not just on any
        // button.
        if (auto* radio = qobject_cast<QRadioButton*>(QApplication::focusWidget()))
            QVERIFY(radio->isChecked());
    }

    // Alt+letter and Space act on the key press, so the key typed next finds the choice made:
    // Qt's own mnemonic clicked 100 ms later, after an Enter typed at once, and Space clicked on
    // its release, which a Tab pressed first had cancelled by moving the focus.
    void choicesTakeTheirKeysAtOnce_data()
    {
        // The template starts as "run -q 1 x". Alt+K toggles the check box to "-v", and a second
        // Alt+K toggles it back to "-q". Alt+H selects High, giving "2". In the last row Tab moves
        // the focus while Space is still held down, yet the check box already toggled on the
        // press, so the command reads "-v".
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("launched");

        QTest::newRow("check box mnemonic then Enter") << QStringList{"alt+k", "Return"} << "run|-v 1 x";
        QTest::newRow("check box mnemonic twice") << QStringList{"alt+k", "alt+k", "Return"} << "run|-q 1 x";
        QTest::newRow("radio button mnemonic then Enter") << QStringList{"alt+h", "Return"} << "run|-q 2 x";
        QTest::newRow("Space on the check box still down at Tab")
            << QStringList{"Tab", "Tab", "Tab", "space down", "Tab", "space up", "Return"} << "run|-v 1 x";
    }

    void choicesTakeTheirKeysAtOnce()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, launched);
        TTemplateFixture t("run <Ix|Chec&k|-v|-q> <Ir|&Level|Lo&w|1|&High|2> <@Is|&Name|x>");
        ShowAndActivate(t.Form.get());
        QTRY_VERIFY(QApplication::focusWidget());
        // Each key is sent to whatever widget has the focus at that moment, because mnemonics and
        // Tab move the focus between keys.
        for (const QString& key : keys) {
            QWidget* focus = QApplication::focusWidget();
            if (key == "space down") {
                QTest::keyPress(focus, Qt::Key_Space);
            } else if (key == "space up") {
                QTest::keyRelease(focus, Qt::Key_Space);
            } else if (key.startsWith("alt+")) {
                QTest::keyClick(focus, key.back().toLatin1(), Qt::AltModifier);
                // Qt Test's release of Alt still carries Alt; a keyboard's does not.
                QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
            } else {
                // QKeySequence::fromString turns names such as "Return" and "Tab" into keys, and
                // [0].key() takes the first key without modifiers.
                QTest::keyClick(focus, QKeySequence::fromString(key)[0].key());
            }
        }
        QCOMPARE(t.Launcher->Launches, QStringList{launched});
    }

    // Both check boxes share the mnemonic A, so each Alt+A only moves the focus to the next one
    // and toggles nothing. Both values stay empty, which leaves three spaces in "run   x": one
    // before each empty value and one before x.
    void ambiguousMnemonicOnlyMovesTheFocus()
    {
        TTemplateFixture t("run <Ix|&Apple|-a> <Ix|&Avocado|-b> <@Is|&Name|x>");
        ShowAndActivate(t.Form.get());
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), 'a', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), t.Row(0)->findChild<QCheckBox*>());
        QTest::keyClick(QApplication::focusWidget(), 'a', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), t.Row(1)->findChild<QCheckBox*>());
        QCOMPARE(t.Command(), QByteArray("run   x"));
    }

    // The caption and the separator add nothing, hence the two spaces after "run". "<<>again<>>"
    // appears as the literal "<again>", and "<3>" refers to the third definition, the text field,
    // so its value "a" repeats at the end.
    void everyKindThroughTheKeyboard()
    {
        TTemplateFixture t("run <It|&Options><It|-> -s \"<@Is|&Text|a>\" -p <Ip|&Path|/nonexistent-x> "
                           "-c <Ic|&Combo|one|two> <Im|&Menu|Fast|-f|Slow|-s> <Ix|&Verbose|-v|-q> "
                           "<Ir|&Level|Low|1|Mid|2|High|3> <<>again<>> <3>");
        // The marked text field holds the focus, so the first keys edit it.
        ShowAndActivate(t.Form.get());
        QCOMPARE(t.Command(), QByteArray("run  -s \"a\" -p /nonexistent-x -c one -f -q 1 <again> a"));

        auto key = [](auto k) { QTest::keyClick(QApplication::focusWidget(), k); };
        QTRY_VERIFY(QApplication::focusWidget());
        // Here the Text field becomes "ab c", and the back-reference at the end follows it. Tab
        // then moves to the path field, where End and Backspace drop its last character. The next
        // Down picks "two" in the combo and another picks Slow "-s" in the menu. Space checks the
        // check box, giving "-v", and two Downs move the radio group from Low through Mid to High,
        // giving "3".
        key(Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), "b c");
        key(Qt::Key_Tab);
        key(Qt::Key_End);
        key(Qt::Key_Backspace);
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(t.Command(), QByteArray("run  -s \"ab c\" -p /nonexistent- -c two -s -v 3 <again> ab c"));
        // Down on the last radio button wraps to Low (1), and Up wraps back to High (3).
        key(Qt::Key_Down);
        QCOMPARE(t.Command(), QByteArray("run  -s \"ab c\" -p /nonexistent- -c two -s -v 1 <again> ab c"));
        key(Qt::Key_Up);
        QCOMPARE(t.Command(), QByteArray("run  -s \"ab c\" -p /nonexistent- -c two -s -v 3 <again> ab c"));
    }
};

QTEST_MAIN(TestChoiceInputs)
#include "tst_choiceinputs.moc"
