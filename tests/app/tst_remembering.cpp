// Values remembered from one opening of a template to the next: what comes back where, what is left
// alone, and which OK remembers them.

#include "FakeRememberedStore.h"
#include "StreamCapture.h"
#include "TemplateFixture.h"

#include "app/Rememberer.h"
#include "app/UserRememberer.h"
#include "app/UserSettings.h"
#include "inputs/EditInput.h"
#include "inputs/HistoryList.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// Lets TOKAction be a QTest data column and be read back with QFETCH in whichOKRemembers.
Q_DECLARE_METATYPE(TMainForm::TOKAction)

namespace {

// The key each TRememberer is given, and the one the tests look up in the fake store's Files to
// see what was written.
const std::string kTemplateKey = "/home/user/t.cmdform";

// Stands for one user's remembered values across several dialogs: every TRememberer made here
// shares the same Files, so a later dialog reads what an earlier OK wrote, and warnings from all
// of them land in Warnings.
class TRememberingTest {
public:
    std::unique_ptr<TRememberer> Rememberer(size_t historyLength = 10)
    {
        // A new rememberer and store on each call, over the one shared Files, is what makes a
        // second TTemplateFixture behave as the next opening of the template.
        return std::make_unique<TRememberer>(
            std::make_unique<TSharedRememberedStore>(Files), kTemplateKey, historyLength,
            [this](const std::string& line) { Warnings << QString::fromStdString(line); });
    }

    std::shared_ptr<TRememberedFiles> Files = std::make_shared<TRememberedFiles>();
    QStringList Warnings;
};

// Gives the text field that has the focus, or the line edit of a focused combo box, so typing and
// clearing reach the input marked for focus; it is null when the focused control is neither.
QLineEdit* FocusEdit(TTemplateFixture& dialog)
{
    QWidget* focus = dialog.Factory().FocusControl();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(focus);
}

// "type TEXT" into the marked field, "clear" it, "click TEXT" a check box or radio button,
// "pick TEXT" in the first list.
void Do(TTemplateFixture& dialog, const QString& step)
{
    // The verb is the first word and the text all the rest, so "pick Slow" picks "Slow" and a text
    // with spaces stays whole.
    const QString verb = step.section(' ', 0, 0);
    const QString text = step.section(' ', 1);
    if (verb == "type")
        QTest::keyClicks(FocusEdit(dialog), text);
    else if (verb == "clear")
        FocusEdit(dialog)->clear();
    else if (verb == "click") {
        // Every button whose label equals the text is clicked, which reaches a check box by its
        // caption or a radio button by its entry.
        for (QAbstractButton* button : dialog.Form->findChildren<QAbstractButton*>()) {
            if (button->text() == text)
                button->click();
        }
    } else if (verb == "pick") {
        // Only the first combo box of the form is used, so rows that pick have a single list.
        auto* list = dialog.Form->findChild<QComboBox*>();
        list->setCurrentIndex(list->findText(text));
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

class TestRemembering : public QObject {
    Q_OBJECT

private slots:
    void nextOpening_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArray>("command");

        // "type bc" adds to the field's initial "a", so the first OK remembers "abc", which the
        // first row expects back as "record abc".
        const QByteArray text = "record <@Is|Name|a>";
        QTest::newRow("same initial value: the remembered text is shown")
            << text << QStringList{"type bc"} << text << QByteArray("record abc");
        QTest::newRow("changed initial value: the template's is shown")
            << text << QStringList{"type bc"} << QByteArray("record <@Is|Name|z>") << QByteArray("record z");
        // "Is" turned into "Ip" at the same place: the remembered "abc" must not be used, and the
        // template's "a" shows.
        QTest::newRow("another kind in the same place keeps the template's value")
            << text << QStringList{"type bc"} << QByteArray("record <@Ip|Name|a>") << QByteArray("record a");
        QTest::newRow("the focus mark does not change the kind")
            << text << QStringList{"type bc"} << QByteArray("record <Is|Name|a>") << QByteArray("record abc");
        QTest::newRow("an emptied field comes back empty")
            << text << QStringList{"clear"} << text << QByteArray("record ");
        // Only the focused input A is typed into, so A comes back as "ax" while B keeps its own
        // "b".
        QTest::newRow("each input keeps its own value")
            << QByteArray("record <@Is|A|a> <Is|B|b>") << QStringList{"type x"}
            << QByteArray("record <@Is|A|a> <Is|B|b>") << QByteArray("record ax b");
        // With a new input in front the remembered "abc" goes to neither input: New shows its "q"
        // and Name its template "a".
        QTest::newRow("an input added in front takes no one's value")
            << text << QStringList{"type bc"} << QByteArray("record <Is|New|q> <@Is|Name|a>")
            << QByteArray("record q a");
        // A caption in front is no input, so Name still finds its remembered "abc".
        QTest::newRow("a caption added in front moves no value")
            << text << QStringList{"type bc"} << QByteArray("<It|Hello>record <@Is|Name|a>")
            << QByteArray("record abc");
        // The back-reference repeats the first input's value, so both places show the remembered
        // "abc".
        QTest::newRow("a back-reference follows its input")
            << QByteArray("record <@Is|Name|a> [<1>]") << QStringList{"type bc"}
            << QByteArray("record <@Is|Name|a> [<1>]") << QByteArray("record abc [abc]");
        QTest::newRow("a typed combo value comes back")
            << QByteArray("record <@Ic|Fruit|apple|pear>") << QStringList{"clear", "type kiwi"}
            << QByteArray("record <@Ic|Fruit|apple|pear>") << QByteArray("record kiwi");
        QTest::newRow("a picked combo entry comes back")
            << QByteArray("record <@Ic|Fruit|apple|pear>") << QStringList{"pick pear"}
            << QByteArray("record <@Ic|Fruit|apple|pear>") << QByteArray("record pear");
        const QByteArray menu = "record <Im|Mode|Fast|-f|Slow|-s>";
        QTest::newRow("menu: the remembered entry is picked")
            << menu << QStringList{"pick Slow"} << menu << QByteArray("record -s");
        QTest::newRow("menu: the remembered entry is found where it moved")
            << menu << QStringList{"pick Slow"} << QByteArray("record <Im|Mode|Fast|-f|Medium|-m|Slow|-s>")
            << QByteArray("record -s");
        QTest::newRow("menu: remembered entry gone, the template's default")
            << menu << QStringList{"pick Slow"} << QByteArray("record <Im|Mode|Fast|-f|Medium|-m>")
            << QByteArray("record -f");
        const QByteArray check = "record <Ix|Verbose|-v|-q>";
        QTest::newRow("check box: checked stays checked")
            << check << QStringList{"click Verbose"} << check << QByteArray("record -v");
        QTest::newRow("check box: its checked value changed, unchecked again")
            << check << QStringList{"click Verbose"} << QByteArray("record <Ix|Verbose|--verbose|-q>")
            << QByteArray("record -q");
        const QByteArray radio = "record <Ir|Level|Low|1|High|2>";
        QTest::newRow("radio: the remembered button is selected")
            << radio << QStringList{"click High"} << radio << QByteArray("record 2");
        QTest::newRow("radio: remembered button gone, the template's default")
            << radio << QStringList{"click High"} << QByteArray("record <Ir|Level|Low|1|Mid|3>")
            << QByteArray("record 1");
        // Typing into the password field still gives "a" next time, so its "abc" was never stored.
        QTest::newRow("a password field's value is never remembered")
            << QByteArray("record <@Is|&Password|a> <Is|User|u>") << QStringList{"type bc"}
            << QByteArray("record <@Is|&Password|a> <Is|User|u>") << QByteArray("record a u");
        // The second template no longer lists the entry: the remembered bytes alone bring it back.
        // The list shows each byte that is no UTF-8 as its escape.
        QTest::newRow("bytes that are no UTF-8 come back exactly")
            << QByteArray("record <Ic|Word|plain|\xe9t\xe9>") << QStringList{"pick " + QStringLiteral("\uefe9t\uefe9")}
            << QByteArray("record <Ic|Word|plain>") << QByteArray("record \xe9t\xe9");
    }

    // Each row opens the first template, runs its steps, presses OK, then opens the second
    // template and compares the command it would build.
    void nextOpening()
    {
        QFETCH(QByteArray, first);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, command);
        TRememberingTest remembered;
        {
            // Kept in its own scope so the first dialog is gone before the second opens, as
            // between two runs of the program.
            TTemplateFixture dialog(first, "t.cmdform", remembered.Rememberer());
            for (const QString& step : steps)
                Do(dialog, step);
            dialog.Form->OKButtonClick();
            // One launch shows the OK went through, which is what remembers the values.
            QCOMPARE(dialog.Launcher->Launches.size(), 1);
        }
        TTemplateFixture again(second, "t.cmdform", remembered.Rememberer());
        QCOMPARE(again.Command(), command);
        // No warning may come from either opening, so a row cannot pass by falling back after a
        // read failure.
        QCOMPARE(remembered.Warnings, QStringList());
    }

    void damagedRememberedValuesLeaveTheTemplatesValues()
    {
        TRememberingTest remembered;
        {
            TTemplateFixture dialog("record <@Is|Name|a>", "t.cmdform", remembered.Rememberer());
            Do(dialog, "type bc");
            dialog.Form->OKButtonClick();
        }
        // From here the fake store reports its contents as damaged with this message, which the
        // warning must carry after "kept values ignored: ".
        remembered.Files->Damage = "line 3: expected \"value\"";
        TTemplateFixture again("record <@Is|Name|a>", "t.cmdform", remembered.Rememberer());
        // The remembered "abc" is ignored, so the template's "a" is shown.
        QCOMPARE(again.Command(), QByteArray("record a"));
        QCOMPARE(remembered.Warnings, QStringList{"kept values ignored: line 3: expected \"value\""});
        // The next OK writes a sound file again.
        remembered.Files->Damage.clear();
        again.Form->OKButtonClick();
        // Inputs.at(0).Value is "a", the value this dialog showed, written over the damaged
        // contents.
        QCOMPARE(remembered.Files->Files.at(kTemplateKey).Inputs.at(0).Value, std::string("a"));
    }

    void whichOKRemembers_data()
    {
        using TOKAction = TMainForm::TOKAction;
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TOKAction>("okAction");
        QTest::addColumn<bool>("fails"); // the command cannot be started, or its line not written
        QTest::addColumn<bool>("remembered");

        // Only plain and Shift OK launches store; Alt, a failed start and a print that cannot be
        // written must leave no entry for the key.
        QTest::newRow("OK remembers") << int(Qt::NoModifier) << TOKAction::Launch << false << true;
        QTest::newRow("Shift+OK remembers") << int(Qt::ShiftModifier) << TOKAction::Launch << false << true;
        QTest::newRow("Alt+OK only shows and remembers nothing")
            << int(Qt::AltModifier) << TOKAction::Launch << false << false;
        QTest::newRow("a failed start remembers nothing") << int(Qt::NoModifier) << TOKAction::Launch << true << false;
        // A script runs the printed line: its values are as good as run.
        QTest::newRow("OK with --print remembers") << int(Qt::NoModifier) << TOKAction::Print << false << true;
        QTest::newRow("a line --print cannot write remembers nothing")
            << int(Qt::NoModifier) << TOKAction::Print << true << false;
    }

    void whichOKRemembers()
    {
        QFETCH(int, modifiers);
        QFETCH(TMainForm::TOKAction, okAction);
        QFETCH(bool, fails);
        QFETCH(bool, remembered);
        TRememberingTest remembering;
        TTemplateFixture dialog("record <@Is|Name|a>", "t.cmdform", remembering.Rememberer(), okAction);
        // Makes the fake launcher fail to start the command with this reason.
        if (fails)
            dialog.Launcher->Failure = "no such program";
        // The form must be shown and exposed for the key clicks below to reach the focused field.
        dialog.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.Form.get()));
        // Return on the focused field acts as OK, with the row's modifiers held.
        const auto ok = [&] { QTest::keyClick(FocusEdit(dialog), Qt::Key_Return, Qt::KeyboardModifiers(modifiers)); };
        if (okAction != TMainForm::TOKAction::Print)
            ok();
        else if (fails)
            WithStreamOn(STDOUT_FILENO, ::open("/dev/full", O_WRONLY), ok);
        else
            QCOMPARE(CaptureStandardOutput(ok), QByteArray("record a\n"));
        // Values count as remembered exactly when the store holds an entry under kTemplateKey.
        QCOMPARE(remembering.Files->Files.count(kTemplateKey) == 1, remembered);
    }

    // Two dialogs of one template open at once: the second OK used to save the list it read at
    // its opening, dropping the value the first had remembered meanwhile.
    void twoDialogsOpenAtOnceRememberBothValues()
    {
        TRememberingTest remembered;
        // Both dialogs are open before either OK, so the second read the store while it was still
        // empty.
        TTemplateFixture first("record <@Is|Name|>", "t.cmdform", remembered.Rememberer());
        TTemplateFixture second("record <@Is|Name|>", "t.cmdform", remembered.Rememberer());
        FocusEdit(first)->setText("one");
        first.Form->OKButtonClick();
        FocusEdit(second)->setText("two");
        second.Form->OKButtonClick();
        // History is newest first: "two" from the second OK, then "one" kept from the first.
        QCOMPARE(remembered.Files->Files.at(kTemplateKey).Inputs.at(0).History,
                 std::vector<std::string>({"two", "one"}));
    }

    void unusableStateFolderRemembersNothing_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("warning"); // %1: the state folder
        // Without HOME and XDG_STATE_HOME no state folder can be found, and the message says so.
        QTest::newRow("no home folder: nothing under /.local")
            << false << false
            << "values are not kept: there is no home folder to keep values in (HOME is not set, "
               "nor XDG_STATE_HOME)";
        // Here the state folder path is a symbolic link to "elsewhere"; %1 becomes that path.
        QTest::newRow("a symbolic link for the state folder")
            << true << true << "values are not kept: %1 is a symbolic link, not a folder of the user's own";
    }

    // One line on standard error, and a dialog that remembers and shows nothing.
    void unusableStateFolderRemembersNothing()
    {
        QFETCH(bool, home);
        QFETCH(bool, link);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        // The state folder the code is expected to use, dir/state/cmdform, built from the
        // XDG_STATE_HOME given below.
        const QString folder = dir.filePath("state/cmdform");
        QVERIFY(QDir().mkpath(dir.filePath("state")) && QDir().mkpath(dir.filePath("elsewhere")));
        if (link)
            QVERIFY(QFile::link(dir.filePath("elsewhere"), folder));
        // XDG_CONFIG_HOME is always given; HOME and XDG_STATE_HOME only in the row that has a home
        // folder.
        const auto variables = [&](const std::string& name) -> std::optional<std::string> {
            if (name == "HOME" && home)
                return dir.path().toStdString();
            if (name == "XDG_STATE_HOME" && home)
                return dir.filePath("state").toStdString();
            if (name == "XDG_CONFIG_HOME")
                return dir.filePath("config").toStdString();
            return std::nullopt;
        };
        TOptions options;
        options.Remember = true;
        options.Args = {dir.filePath("t.cmdform").toStdString()};
        QStringList warnings;
        const auto warn = [&warnings](const std::string& text) { warnings << QString::fromStdString(text); };
        // A null rememberer means the dialog remembers and shows nothing.
        QVERIFY(!UserRememberer(options, TUserSettings(), variables, warn));
        // Exactly one warning, with %1 filled in with the state folder.
        QCOMPARE(warnings, QStringList{warning.arg(folder)});
        // Nothing may be written through the link into the folder it points to.
        QVERIFY(QDir(dir.filePath("elsewhere")).isEmpty());

        // Forgetting all values with the same unusable folder must return 1 and warn once.
        options.Action = TOptions::ForgetAll;
        warnings.clear();
        QCOMPARE(ForgetRememberedValues(options, variables, warn), 1);
        QCOMPARE(warnings.size(), 1);
    }

    void shiftOKOffersTheValueAtOnce_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("listed"); // in the field's list after Shift+OK with "one", then "two"

        QTest::newRow("text field") << QByteArray("record <@Is|Name|>") << QStringList{"two", "one"};
        // In a combo box the template's entries stay first and the values used come after them,
        // newest first.
        QTest::newRow("combo box, after its entries")
            << QByteArray("record <@Ic|Fruit|apple|pear>") << QStringList{"apple", "pear", "two", "one"};
    }

    // A value used by Shift+OK is in its field's list at once, not only at the next opening.
    void shiftOKOffersTheValueAtOnce()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, listed);
        TRememberingTest remembered;
        TTemplateFixture dialog(line, "t.cmdform", remembered.Rememberer());
        dialog.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.Form.get()));
        // Shift+OK keeps the dialog open, so both values go through the same dialog.
        for (const char* value : {"one", "two"}) {
            FocusEdit(dialog)->setText(value);
            QTest::keyClick(FocusEdit(dialog), Qt::Key_Return, Qt::ShiftModifier);
        }

        QStringList items;
        // A combo box lists its items itself; a text field shows its values in the history popup
        // of its TEditInput.
        if (auto* combo = dialog.Form->findChild<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        } else if (auto* input = dynamic_cast<TEditInput*>(dialog.Factory().NewInputs().at(0));
                   input && input->History()) {
            // The popup's model is read one row at a time, in the order the list shows them.
            auto* list = static_cast<QAbstractItemView*>(input->History()->Popup());
            for (int i = 0; i < list->model()->rowCount(); ++i)
                items << list->model()->index(i, 0).data().toString();
        }
        QCOMPARE(items, listed);
        // The field still holds the last value used, and the command is built from it.
        QCOMPARE(FocusEdit(dialog)->text(), QString("two"));
        QCOMPARE(dialog.Command(), QByteArray("record two"));
    }

    void shiftOKTwiceListsBothValues()
    {
        TRememberingTest remembered;
        TTemplateFixture dialog("record <@Is|Name|>", "t.cmdform", remembered.Rememberer());
        dialog.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.Form.get()));
        // "one" used again moves to the front instead of being listed twice, so the history ends
        // as "one", "two".
        for (const char* value : {"one", "two", "one"}) {
            FocusEdit(dialog)->setText(value);
            QTest::keyClick(FocusEdit(dialog), Qt::Key_Return, Qt::ShiftModifier);
        }
        QCOMPARE(remembered.Files->Files.at(kTemplateKey).Inputs.at(0).History,
                 std::vector<std::string>({"one", "two"}));
    }
};

// A full QApplication is needed here, since the tests build and show dialog widgets.
QTEST_MAIN(TestRemembering)
#include "tst_remembering.moc"
