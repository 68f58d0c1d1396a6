// Alt+letters in a loaded dialog: a letter a caption marks acts on that caption's input, also when
// OK or Cancel had it; any other Alt+letter changes nothing. Keys go where a keyboard sends
// them, to the focused widget, through Qt's shortcuts.

#include "ActiveWindow.h"
#include "TemplateFixture.h"
#include "inputs/StringizableInput.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

namespace {

void ShowAndActivate(QWidget* form)
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(ActivateAndWait(form));
    QTRY_VERIFY(QApplication::focusWidget());
}

// Presses each key ("Alt+Z", "Return") on the focused widget. Qt Test releases a modifier with an
// event that still carries it; the modifier is released once more, as a keyboard does.
void Press(const QStringList& keys)
{
    for (const QString& name : keys) {
        const QKeyCombination key = QKeySequence(name)[0];
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        if (key.keyboardModifiers() & Qt::AltModifier)
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    }
}

} // namespace

class TestMnemonics : public QObject {
    Q_OBJECT

private slots:
    void altLetters_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("command"); // what OK would build then
        QTest::addColumn<int>("boxes");          // command-line boxes shown
        QTest::addColumn<bool>("open");          // the dialog is still open

        const QByteArray field = "x <@Is|&Name|a>";
        QTest::newRow("a letter no caption marks types nothing over the selected text")
            << field << QStringList{"Alt+Z"} << QByteArray("x a") << 0 << true;
        QTest::newRow("the letter of a caption line types nothing")
            << field + " <It|&Title>" << QStringList{"Alt+T"} << QByteArray("x a ") << 0 << true;
        QTest::newRow("an editable combo box takes no letter with Alt")
            << QByteArray("x <@Ic|&Browser|lynx|links>") << QStringList{"Alt+Z"} << QByteArray("x lynx") << 0 << true;
        QTest::newRow("a caption's C clicks its check box instead of cancelling")
            << field + " <Ix|&Count|-c>" << QStringList{"Alt+C"} << QByteArray("x a -c") << 0 << true;
        QTest::newRow("a radio button's C selects it instead of cancelling")
            << field + " <Ir|Level|Hot|1|&Cold|2>" << QStringList{"Alt+C"} << QByteArray("x a 2") << 0 << true;
        QTest::newRow("a caption's O focuses its field instead of showing the command")
            << field + " <Is|&Output|o>" << QStringList{"Alt+O", "Z"} << QByteArray("x a z") << 0 << true;
        QTest::newRow("Escape still cancels")
            << field + " <Ix|&Count|-c>" << QStringList{"Escape"} << QByteArray("x a ") << 0 << false;
        QTest::newRow("Alt+Enter still shows the command line")
            << field + " <Is|&Output|o>" << QStringList{"Alt+Return"} << QByteArray("x a o") << 1 << true;
        QTest::newRow("OK keeps its letter when no caption marks it")
            << field << QStringList{"Alt+O"} << QByteArray("x a") << 1 << true;
    }

    void altLetters()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, command);
        QFETCH(int, boxes);
        QFETCH(bool, open);
        TTemplateFixture t(line);
        ShowAndActivate(t.Form.get());

        Press(keys);

        QCOMPARE(t.Command(), command);
        QCOMPARE(t.Boxes->Shown.size(), boxes);
        QCOMPARE(t.Form->isVisible(), open);
        QVERIFY(t.Launcher->Launches.isEmpty());
    }

    // An open list hands the keys it does not use to its field, past the field's own filters.
    void withAListOpenAltTypesNothing()
    {
        TTemplateFixture t("x <@Is|&Name|a>");
        t.Factory().Inputs()[0]->OfferHistory({"one", "two"});
        ShowAndActivate(t.Form.get());
        Press({"Down"});
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(t.Command(), QByteArray("x a"));
    }

    void buttonsShowOnlyTheLettersTheyKeep_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");

        QTest::newRow("no caption on O or C") << QByteArray("<Is|&Name>") << "&OK" << "&Cancel";
        QTest::newRow("a field's caption on O") << QByteArray("<Is|&output>") << "OK" << "&Cancel";
        QTest::newRow("a radio group's frame on C") << QByteArray("<Ir|&Colour|red|r>") << "&OK" << "Cancel";
        QTest::newRow("a check box on each") << QByteArray("<Ix|&Old|-o><Ix|&Count|-c>") << "OK" << "Cancel";
        QTest::newRow("a caption line takes no letter") << QByteArray("<It|&Options><It|&Cut>") << "&OK" << "&Cancel";
        QTest::newRow("&& marks no letter") << QByteArray("<Is|Rock && &Roll><Is|&&Other>") << "&OK" << "&Cancel";
    }

    void buttonsShowOnlyTheLettersTheyKeep()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        TTemplateFixture t(line);
        QCOMPARE(t.Form->OKButton->text(), ok);
        QCOMPARE(t.Form->CancelButton->text(), cancel);
    }
};

QTEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
