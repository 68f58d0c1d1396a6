// Rows of caption lines, separators, text and path fields: where they sit, what they yield, and
// the path field's completion.

#include "ActiveWindow.h"
#include "TemplateFixture.h"
#include "inputs/EditForPath.h"
#include "inputs/ElidedText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The focus widget when the dialog opens, then after each press of Tab.
QList<QWidget*> TabStops(QWidget* form, int presses)
{
    // If the form cannot be activated, the empty list fails the caller's comparisons, so no key is
    // pressed with no window active.
    if (!ActivateAndWait(form))
        return {};
    QList<QWidget*> stops;
    // presses + 1 entries: the first is the focus as the dialog opens, and each later one follows
    // a Tab.
    for (int i = 0; i <= presses; ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    return stops;
}

// Shows the form and waits until it is exposed, so the sizes, focus and grabs that the tests read
// are the shown ones.
void ShowAndWait(QWidget* form)
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

} // namespace

class TestTextInputs : public QObject {
    Q_OBJECT

private slots:
    // The rows must tile the form from the top with no gaps and no padding. Each row is as tall as
    // the lowest bottom edge of its direct children, and the form is the rows plus the button
    // panel.
    void rowsStackInDefinitionOrder()
    {
        TTemplateFixture t("<It|Caption><It|-><Is|&Name|x><Ip|Path>");
        ShowAndWait(t.Form.get());
        int top = 0;
        for (int k = 0; k < 4; ++k) {
            QWidget* row = t.Row(k);
            QCOMPARE(row->y(), top);
            QCOMPARE(row->width(), t.Form->width());
            int lowest = 0;
            for (QWidget* child : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                lowest = std::max(lowest, child->geometry().bottom() + 1);
            QCOMPARE(row->height(), lowest);
            top += row->height();
        }
        // The separator line sits at y 5 and is 2 high (see separatorIsAnEtchedLine), so its row
        // ends at 5 + 2 = 7.
        QCOMPARE(t.Row(1)->height(), 7);
        QCOMPARE(t.Form->height(), top + t.Form->ButtonPanel->height());
    }

    void captionAndFieldGeometryFollowsTheWidth()
    {
        TTemplateFixture t("<Is|&Name|world>");
        ShowAndWait(t.Form.get());
        auto* label = t.Row(0)->findChild<QLabel*>();
        auto* edit = t.Row(0)->findChild<QLineEdit*>();
        // The caption sits at the 5-pixel margin. The field starts 5 pixels right of it and ends 5
        // pixels before the form's right edge.
        QCOMPARE(label->pos(), QPoint(5, 5));
        QCOMPARE(label->text(), QString("&Name"));
        QCOMPARE(label->buddy(), edit);
        QCOMPARE(edit->y(), 5);
        QCOMPARE(edit->x(), label->geometry().right() + 1 + 5);
        QCOMPARE(edit->geometry().right() + 1, t.Form->width() - 5);

        t.Form->resize(t.Form->width() + 150, t.Form->height());
        // After widening the form by 150, the field's right edge must follow it, still 5 pixels
        // in. QTRY waits for the layout to catch up.
        QTRY_COMPARE(edit->geometry().right() + 1, t.Form->width() - 5);
        QCOMPARE(t.Row(0)->width(), t.Form->width());
    }

    void separatorIsAnEtchedLine()
    {
        TTemplateFixture t("<It|->");
        ShowAndWait(t.Form.get());
        auto* line = t.Row(0)->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->frameShape(), QFrame::HLine);
        // A 5-pixel margin on each side gives width − 10; the line is 2 pixels high.
        QCOMPARE(line->geometry(), QRect(5, 5, t.Form->width() - 10, 2));
    }

    void captionsAreShownAsTheyStand_data()
    {
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QString>("text");

        // Only "-" alone makes a separator; longer text or a blank before the hyphen makes it an
        // ordinary caption.
        QTest::newRow("two hyphens are a caption") << QByteArray("--") << "--";
        QTest::newRow("hyphen with a blank is a caption") << QByteArray(" -") << " -";
        QTest::newRow("markup stays plain text") << QByteArray("\"<b>bold</b>\"") << "\"<b>bold</b>\"";
        // The label keeps the ampersands as written. Underlining and turning "&&" into "&" happen
        // when it is drawn.
        QTest::newRow("ampersand marks a letter") << QByteArray("&Options && more") << "&Options && more";
    }

    void captionsAreShownAsTheyStand()
    {
        QFETCH(QByteArray, caption);
        QFETCH(QString, text);
        TTemplateFixture t("<It|" + caption + ">");
        ShowAndWait(t.Form.get());
        auto* label = t.Row(0)->findChild<QLabel*>();
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // A caption line adds nothing to the command.
        QCOMPARE(t.Command(), QByteArray());
    }

    // A caption line has no field to jump to, yet "&O" underlines O as in every other caption
    // (it used to show the letter plain). The same text with a buddy is drawn the same.
    void captionLineUnderlinesItsLetter()
    {
        TTemplateFixture t("<It|&Options && more>");
        ShowAndWait(t.Form.get());
        auto* caption = t.Row(0)->findChild<TElidedLabel*>();
        // The reference is a child of the same row, so it draws with the row's font and palette,
        // and only the buddy differs between the two grabs.
        TElidedLabel reference(t.Row(0));
        reference.setText(caption->text());
        reference.setAlignment(caption->alignment());
        reference.setGeometry(caption->geometry());
        // Any buddy will do; the OK button only makes the reference draw "&O" underlined and "&&"
        // as "&".
        reference.setBuddy(t.Form->OKButton);
        QCOMPARE(caption->grab().toImage(), reference.grab().toImage());
        reference.setBuddy(nullptr); // shows "&Options && more" as it stands
        QVERIFY(caption->grab().toImage() != reference.grab().toImage());
    }

    // Tab visits the three fields in order and skips the caption line in row 1. After OK and
    // Cancel it comes back to the first field.
    void tabVisitsRowsThenButtons()
    {
        TTemplateFixture t("<Is|A><It|B><Ip|C><Is|D>");
        ShowAndWait(t.Form.get());
        const QList<QWidget*> stops = TabStops(t.Form.get(), 5);
        QCOMPARE(stops[0]->parentWidget(), t.Row(0));
        QCOMPARE(stops[1]->parentWidget(), t.Row(2));
        QCOMPARE(stops[2]->parentWidget(), t.Row(3));
        QCOMPARE(stops[3], t.Form->OKButton);
        QCOMPARE(stops[4], t.Form->CancelButton);
        QCOMPARE(stops[5], stops[0]);
    }

    void withoutFieldsOKHasTheFocus()
    {
        TTemplateFixture t("ls <It|Only a caption>");
        ShowAndWait(t.Form.get());
        // With no field to focus, OK has the focus when the dialog opens and Cancel comes next.
        QCOMPARE(TabStops(t.Form.get(), 1), (QList<QWidget*>{t.Form->OKButton, t.Form->CancelButton}));
    }

    void values_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("typed"); // into the first field, after clearing it; null: untouched
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("initial text") << QByteArray("[<Is|Name|world>]") << QString() << QByteArray("[world]");
        QTest::newRow("no initial text") << QByteArray("[<Is|Name>]") << QString() << QByteArray("[]");
        QTest::newRow("typed text keeps its blanks")
            << QByteArray("[<Is|Name>]") << "  a b  " << QByteArray("[  a b  ]");
        QTest::newRow("path field initial text")
            << QByteArray("[<Ip|File|readme.txt>]") << QString() << QByteArray("[readme.txt]");
        QTest::newRow("path field typed") << QByteArray("[<Ip|File>]") << "x y" << QByteArray("[x y]");
        // Fields after the initial value have no effect; the command gets only "a".
        QTest::newRow("surplus fields are ignored")
            << QByteArray("[<Is|Name|a|b|c>]") << QString() << QByteArray("[a]");
        // <1> repeats the first definition's current value, so the typed text appears on both
        // sides of the hyphen.
        QTest::newRow("back-reference shows the current value twice")
            << QByteArray("<Is|Name|a>-<1>") << "new" << QByteArray("new-new");
        QTest::newRow("bytes that are not UTF-8 come back unchanged")
            << QByteArray("[<Is|Name|\xff\xfe>]") << QString() << QByteArray("[\xff\xfe]");
        QTest::newRow("UTF-8 text comes back unchanged")
            << QByteArray("[<Is|\xe5\x90\x8d\xe5\x89\x8d|\xe6\x97\xa5\xe6\x9c\xac>]") << QString()
            << QByteArray("[\xe6\x97\xa5\xe6\x9c\xac]");
    }

    // Only rows with typed text show the form. Select-all and Delete remove the initial text, then
    // the text is typed key by key.
    void values()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        TTemplateFixture t(line);
        if (!typed.isNull()) {
            ShowAndWait(t.Form.get());
            auto* edit = t.Row(0)->findChild<QLineEdit*>();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, typed);
        }
        QCOMPARE(t.Command(), command);
    }

    // A command is started without a shell, so a "~" nobody replaces reaches the program as a
    // folder named "~" in the current one.
    void tildeInAPathIsTheHomeFolder_data()
    {
        QTest::addColumn<QByteArray>("home"); // null: no HOME variable
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("typed"); // into the first field, after clearing it; null: untouched
        QTest::addColumn<QByteArray>("command");

        // The home folder holds a byte that is not valid UTF-8 on its own, so the replacement must
        // copy HOME's bytes as they are.
        const QByteArray home("/home/m\xe9");
        QTest::newRow("typed ~/ is the home folder")
            << home << QByteArray("[<Ip|F>]") << "~/a b" << QByteArray("[/home/m\xe9/a b]");
        QTest::newRow("~/ from the template is the home folder")
            << home << QByteArray("[<Ip|F|~/x>]") << QString() << QByteArray("[/home/m\xe9/x]");
        QTest::newRow("~ alone is the home folder")
            << home << QByteArray("[<Ip|F>]") << "~" << QByteArray("[/home/m\xe9]");
        QTest::newRow("back-reference repeats the replaced path")
            << home << QByteArray("<Ip|F|~/x> <1>") << QString() << QByteArray("/home/m\xe9/x /home/m\xe9/x");
        // "/home/me/" and "~/x" give "/home/me/x": the slash of the home folder and the one after
        // "~" are not both kept.
        QTest::newRow("home with a trailing slash gives no double slash")
            << QByteArray("/home/me/") << QByteArray("[<Ip|F|~/x>]") << QString() << QByteArray("[/home/me/x]");
        // With HOME "/", "~/x" gives "/x", not "//x".
        QTest::newRow("home at the root")
            << QByteArray("/") << QByteArray("[<Ip|F|~/x>]") << QString() << QByteArray("[/x]");
        QTest::newRow("~user stays as written")
            << home << QByteArray("[<Ip|F>]") << "~root/x" << QByteArray("[~root/x]");
        QTest::newRow("~ inside a path stays") << home << QByteArray("[<Ip|F>]") << "a/~/x" << QByteArray("[a/~/x]");
        // Only path fields replace "~"; a text field (Is) keeps it.
        QTest::newRow("a text field keeps its ~")
            << home << QByteArray("[<Is|F|~/x>]") << QString() << QByteArray("[~/x]");
        QTest::newRow("without a home folder ~ stays")
            << QByteArray() << QByteArray("[<Ip|F|~/x>]") << QString() << QByteArray("[~/x]");
    }

    void tildeInAPathIsTheHomeFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, line);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        // HOME is the only inherited variable, and is absent for the null row. There are no
        // parameters.
        std::vector<std::string> inherited;
        if (!home.isNull())
            inherited.push_back("HOME=" + home.toStdString());
        TTemplateFixture t(line, "t.cmdform", std::make_unique<TEnvironment>(inherited, std::vector<std::string>()));
        ShowAndWait(t.Form.get());
        if (!typed.isNull()) {
            auto* edit = t.Row(0)->findChild<QLineEdit*>();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Escape); // closes a completion list, should one be open
        }
        QCOMPARE(t.Command(), command);
        // An Alt-click on OK must show exactly one box, whose text is the command decoded with
        // fromLocal8Bit.
        QTest::mouseClick(t.Form->OKButton, Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(t.Boxes->Shown.size(), 1);
        QCOMPARE(t.Boxes->Shown[0].Text, QString::fromLocal8Bit(command));
    }

    void markedFieldHasTheFocusWhenShown()
    {
        // The "@" marks the field that gets the focus when the dialog opens; here that is the path
        // field in row 1.
        TTemplateFixture t("<Is|A><@Ip|B><Is|C>");
        ShowAndWait(t.Form.get());
        QVERIFY(ActivateAndWait(t.Form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), t.Row(1)->findChild<QLineEdit*>());
    }

    void pathCompletionIsSwitchedOnOnceAtTheFirstChange()
    {
        TTemplateFixture t("<Ip|Empty><Ip|Given|/tmp>");
        auto* empty = t.Row(0)->findChild<TEditForPath*>();
        auto* given = t.Row(1)->findChild<TEditForPath*>();
        // A path field that starts empty waits for its first change to switch completion on. One
        // with initial text does not wait, and builds its completer when it gets the focus.
        QVERIFY(empty->CompletionPending());
        QVERIFY(!given->CompletionPending());
        // The file-system model is built once the field has the focus, not while the dialog opens.
        QVERIFY(!given->completer());

        ShowAndWait(t.Form.get());
        QVERIFY(ActivateAndWait(t.Form.get()));
        given->setFocus();
        QTRY_VERIFY(given->completer());
        empty->setFocus();
        QTRY_VERIFY(empty->hasFocus());
        QVERIFY(!empty->completer());

        // The first keystroke switches completion on. Typing more and moving the focus away and
        // back must keep that same completer, not build a new one.
        QTest::keyClick(empty, Qt::Key_Slash);
        QCompleter* first = empty->completer();
        QVERIFY(first && !empty->CompletionPending());
        QTest::keyClick(empty, Qt::Key_U);
        given->setFocus();
        empty->setFocus();
        QTRY_VERIFY(empty->hasFocus());
        QCOMPARE(empty->completer(), first);
    }

    void completionOffersEntriesOfTheFileSystem_data()
    {
        QTest::addColumn<QString>("written"); // how the path to the tree is written; "<tree>" stands for its path
        QTest::addColumn<QString>("typed");   // then typed after it
        QTest::addColumn<QString>("offered"); // the first entry offered

        QTest::newRow("absolute path") << "<tree>/" << "a" << "alpha";
        QTest::newRow("path relative to the current directory") << "" << "a" << "alpha";
        QTest::newRow("path under the home folder") << "~/" << "a" << "alpha";
        // The model holds no "." or ".." entries: these found nothing until they were read first.
        QTest::newRow("after ./") << "./" << "a" << "alpha";
        // From inside the tree, "../" leaves it and the tree's own folder name leads back in, so
        // "alpha" is offered there.
        QTest::newRow("after ../") << "../<name>/" << "a" << "alpha";
        QTest::newRow("inside a relative path with /../") << "beta/../" << "a" << "alpha";
        QTest::newRow("inside an absolute path with /../") << "<tree>/beta/../" << "a" << "alpha";
        QTest::newRow("after ../ under the home folder") << "~/beta/../" << "a" << "alpha";
        // hop is a link to alpha/inner: the system takes hop/.. to alpha, not to the tree.
        QTest::newRow("a link's .. is where the system goes") << "hop/../" << "i" << "inner";
    }

    void completionOffersEntriesOfTheFileSystem()
    {
        QFETCH(QString, written);
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        QTemporaryDir tree;
        // The tree holds alpha/inner, beta and a link hop to alpha/inner, which the "a link's .."
        // row relies on.
        QVERIFY(QDir(tree.path()).mkpath("alpha/inner"));
        QVERIFY(QDir(tree.path()).mkpath("beta"));
        QVERIFY(QFile::link(tree.filePath("alpha/inner"), tree.filePath("hop")));
        const QString saved = QDir::currentPath();
        // The tree is the current directory, so the relative rows resolve inside it.
        QDir::setCurrent(tree.path());
        const QString prefix =
            QString(written).replace("<tree>", tree.path()).replace("<name>", QDir(tree.path()).dirName());

        // The tree is the home folder too; the current directory is elsewhere when it is used.
        std::vector<std::string> inherited{"HOME=" + tree.path().toStdString() + "/"};
        // For the "~" rows the current directory moves to the root, so "alpha" can only be found
        // through HOME.
        if (written.startsWith('~'))
            QDir::setCurrent(QDir::rootPath());
        TTemplateFixture t("<@Ip|Path>", "t.cmdform",
                           std::make_unique<TEnvironment>(inherited, std::vector<std::string>()));
        ShowAndWait(t.Form.get());
        QVERIFY(ActivateAndWait(t.Form.get()));
        auto* edit = t.Row(0)->findChild<TEditForPath*>();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, prefix + typed);
        QCompleter* completer = edit->completer();
        QVERIFY(completer);
        QTRY_VERIFY(completer->popup()->isVisible());
        // The completion keeps what was written before it: "./" plus "a" completes to "./alpha".
        QTRY_COMPARE(completer->currentCompletion(), prefix + offered);
        // The current directory is put back for the tests that follow.
        QDir::setCurrent(saved);
    }
};

QTEST_MAIN(TestTextInputs)
#include "tst_textinputs.moc"
