// The button at a path row's right end: where the file chooser opens for the field's text, what
// the field shows of the path chosen, and how the button and its keys sit in the dialog. The
// chooser is a stand-in that answers at once.

#include "ActiveWindow.h"
#include "TemplateFixture.h"
#include "inputs/BrowseButton.h"
#include "inputs/EditForPath.h"
#include "platform/DesktopFileChooser.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

// Registers the chooser's mode with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry it as a column of the data-driven tests below.
Q_DECLARE_METATYPE(TFileChoice::TMode)

namespace {

// A scratch tree that is the current directory and home while the test runs:
//   <root>/dir/file.txt, <root>/dir/sub/, <root>/other/, <root>/home/notes.txt
// with <root>/dir current; <root>/home is the HOME a form is given. "$T" in a test's text stands
// for <root>.
class TScratchTree {
public:
    // FRoot, declared first, is built before this initialiser runs, so the working directory is
    // saved before the body changes it.
    TScratchTree() : FSavedDir(QDir::currentPath())
    {
        QDir root(FRoot.path());
        // mkpath makes every missing parent, so "dir/sub" also makes "dir". The folders must exist
        // before Touch writes files into them.
        root.mkpath("dir/sub");
        root.mkpath("other");
        root.mkpath("home");
        Touch("dir/file.txt");
        Touch("home/notes.txt");
        // Set last, so that the relative texts of the tests ("file.txt", "../dir/./sub/") resolve
        // against <root>/dir.
        QDir::setCurrent(root.filePath("dir"));
    }
    // The body runs before the members are destroyed. The working directory is therefore back
    // where it was before the temporary tree is removed.
    ~TScratchTree() { QDir::setCurrent(FSavedDir); }
    // One tree per test, never copied: each copy's destructor would set the working directory back
    // again.
    TScratchTree(const TScratchTree&) = delete;
    TScratchTree& operator=(const TScratchTree&) = delete;

    // Takes the text by value and replaces each "$T". For example, "$T/dir/sub" becomes
    // "<root>/dir/sub".
    QString Expand(QString text) const { return text.replace("$T", FRoot.path()); }
    // Given to the form as its HOME, so "~" in a field means <root>/home.
    std::string Home() const { return QDir(FRoot.path()).filePath("home").toStdString(); }

private:
    // Opening for writing creates an empty file, closed when the QFile goes out of scope. A file
    // that cannot be made stops the whole run rather than letting tests fail for the wrong reason.
    void Touch(const QString& name)
    {
        QFile file(QDir(FRoot.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    // A QTemporaryDir removes itself and its contents when destroyed.
    QTemporaryDir FRoot;
    QString FSavedDir;
};

// A template with path rows, shown, with its window active; "~" stands for home. The rows open
// the recording chooser unless another is given.
struct TShownForm : TTemplateFixture {
    // The default home names no folder on disk, so a test that gives none cannot land in a real
    // home. A null chooser leaves the fixture's recording one in place.
    explicit TShownForm(const QByteArray& line, const std::string& home = "/nonexistent-home",
                        std::unique_ptr<TFileChooser> chooser = nullptr)
        : TTemplateFixture(line, "t.cmdform", EnvironmentWith({"HOME=" + home}), "UTF-8", nullptr, std::move(chooser))
    {
        Form->show();
        // Both waits are needed: keys and focus checks only work once the window is exposed and
        // active. A form that cannot get there aborts instead of giving misleading failures.
        if (!QTest::qWaitForWindowExposed(Form.get()))
            qFatal("the dialog was not shown");
        if (!ActivateAndWait(Form.get()))
            qFatal("the dialog did not become active");
    }
    // The first such child of the row, or null when the row is not a path row.
    TEditForPath* Field(int row) const { return Row(row)->findChild<TEditForPath*>(); }
    TBrowseButton* Button(int row) const { return Row(row)->findChild<TBrowseButton*>(); }
};

} // namespace

class TestBrowseButton : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the field's text, then the mode, folder and file name the chooser must be
    // asked with. "$T" is expanded only when the test runs.
    void opensAtTheFieldsPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TFileChoice::TMode>("mode");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("fileName");

        const auto File = TFileChoice::File;
        const auto Folder = TFileChoice::Folder;
        QTest::newRow("existing file: its folder, the file selected")
            << "$T/dir/file.txt" << File << "$T/dir" << "file.txt";
        QTest::newRow("existing folder: folder mode, inside it") << "$T/dir/sub" << Folder << "$T/dir/sub" << "";
        QTest::newRow("relative file is taken from the current directory") << "file.txt" << File << "$T/dir"
                                                                           << "file.txt";
        QTest::newRow("relative folder with dots and a trailing slash") << "../dir/./sub/" << Folder << "$T/dir/sub"
                                                                        << "";
        QTest::newRow("empty field: the current directory, no name") << "" << File << "$T/dir" << "";
        QTest::newRow("new name in an existing folder is offered") << "sub/new.txt" << File << "$T/dir/sub"
                                                                   << "new.txt";
        // Two missing levels: the search climbs to <root>/dir and offers no name, since the name
        // belongs to a folder that does not exist.
        QTest::newRow("missing folders give way to the nearest existing one")
            << "$T/dir/gone/deeper/x.txt" << File << "$T/dir" << "";
        QTest::newRow("a trailing slash asks for a folder, the nearest that exists")
            << "sub/gone/" << Folder << "$T/dir/sub" << "";
        QTest::newRow("a file's name with a trailing slash asks for the folder it lies in")
            << "file.txt/" << Folder << "$T/dir" << "";
        QTest::newRow("~/ is the home folder") << "~/notes.txt" << File << "$T/home" << "notes.txt";
        QTest::newRow("~ alone is the home folder") << "~" << Folder << "$T/home" << "";
        // Only a leading "~" is home. The folder "a~" does not exist, so this falls back to the
        // current directory with no name.
        QTest::newRow("~ inside a name is a name") << "a~/b" << File << "$T/dir" << "";
    }

    // One click must make exactly one request. The title is the caption without its "&" ("&Save
    // as" gives "Save as"), and the chooser's parent is the form.
    void opensAtTheFieldsPath()
    {
        QFETCH(QString, text);
        QFETCH(TFileChoice::TMode, mode);
        QFETCH(QString, directory);
        QFETCH(QString, fileName);
        TScratchTree tree;
        TShownForm t("<Ip|&Save as>", tree.Home());
        t.Field(0)->setText(tree.Expand(text));
        t.Button(0)->click();

        QCOMPARE(t.FileChooser->Asked.size(), 1);
        const TFileChoice& asked = t.FileChooser->Asked.first();
        QCOMPARE(asked.Mode, mode);
        QCOMPARE(asked.Directory, tree.Expand(directory));
        QCOMPARE(asked.FileName, fileName);
        QCOMPARE(asked.Title, QString("Save as"));
        QCOMPARE(t.FileChooser->Parents.first(), t.Form.get());
    }

    void chosenPathIsWrittenBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chosen"); // null: the chooser is cancelled
        QTest::addColumn<QString>("shown");

        // Rows give the field's text, the chooser's answer, and what the field must show
        // afterwards.
        QTest::newRow("absolute stays absolute") << "$T/dir/file.txt" << "$T/dir/sub/a.txt" << "$T/dir/sub/a.txt";
        QTest::newRow("empty field gets the absolute path") << "" << "$T/dir/sub/a.txt" << "$T/dir/sub/a.txt";
        // With <root>/dir current, the answer <root>/dir/sub/a.txt is shown as "sub/a.txt",
        // because the field already held a relative path.
        QTest::newRow("relative stays relative") << "file.txt" << "$T/dir/sub/a.txt" << "sub/a.txt";
        QTest::newRow("relative outside the current directory climbs") << "file.txt" << "$T/other/b.txt"
                                                                       << "../other/b.txt";
        QTest::newRow("relative to the current directory itself is a dot") << "sub" << "$T/dir" << ".";
        QTest::newRow("a folder chosen with a trailing slash loses it") << "" << "$T/dir/sub/" << "$T/dir/sub";
        QTest::newRow("~/ stays under ~") << "~/notes.txt" << "$T/home/c d.txt" << "~/c d.txt";
        QTest::newRow("~/ outside the home folder becomes absolute") << "~/notes.txt" << "$T/dir/file.txt"
                                                                     << "$T/dir/file.txt";
        QTest::newRow("cancel keeps the text") << "file.txt" << QString() << "file.txt";
        // An empty string is not null, so the answer is set, yet it must leave the text as it was,
        // just as a cancel does.
        QTest::newRow("an empty answer keeps the text") << "file.txt" << "" << "file.txt";
    }

    void chosenPathIsWrittenBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        TScratchTree tree;
        // The brackets around the definition make the command exactly "[" + value + "]", so the
        // comparison below checks the value alone.
        TShownForm t("[<Ip|Path>]", tree.Home());
        t.Field(0)->setText(tree.Expand(text));
        if (!chosen.isNull())
            t.FileChooser->Answer = tree.Expand(chosen);
        t.Button(0)->click();

        QCOMPARE(t.Field(0)->text(), tree.Expand(shown));
        // The command gets the home folder where the field shows "~".
        const QString sent = shown.startsWith("~/") ? "$T/home" + shown.mid(1) : shown;
        QCOMPARE(t.Command(), "[" + tree.Expand(sent).toLocal8Bit() + "]");
    }

    // "how" is a key, a click, or "menu:" or "arrow:" followed by the letter of the entry to pick.
    void keysAndModifiersChooseTheKind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<TFileChoice::TMode>("mode");
        QTest::addColumn<QString>("directory");

        const auto File = TFileChoice::File;
        const auto Folder = TFileChoice::Folder;
        QTest::newRow("F4 on a file asks for a file") << "file.txt" << "F4" << File << "$T/dir";
        QTest::newRow("F4 on a folder asks for a folder") << "sub" << "F4" << Folder << "$T/dir/sub";
        QTest::newRow("Shift+F4 on a file asks for a folder where it lies")
            << "file.txt" << "Shift+F4" << Folder << "$T/dir";
        QTest::newRow("Shift+F4 on a folder asks for a file inside it") << "sub" << "Shift+F4" << File << "$T/dir/sub";
        QTest::newRow("Shift+click on a file asks for a folder") << "file.txt" << "Shift+click" << Folder << "$T/dir";
        QTest::newRow("click on a folder asks for a folder") << "sub" << "click" << Folder << "$T/dir/sub";
        QTest::newRow("menu's file entry on a folder asks for a file") << "sub" << "menu:f" << File << "$T/dir/sub";
        QTest::newRow("menu's folder entry on a file asks for a folder")
            << "file.txt" << "menu:o" << Folder << "$T/dir";
        QTest::newRow("menu's file entry on a file asks for the file") << "file.txt" << "menu:f" << File << "$T/dir";
        QTest::newRow("the arrow's folder entry on a file asks for a folder")
            << "file.txt" << "arrow:o" << Folder << "$T/dir";
        QTest::newRow("the arrow's file entry on a folder asks for a file")
            << "sub" << "arrow:f" << File << "$T/dir/sub";
    }

    void keysAndModifiersChooseTheKind()
    {
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(TFileChoice::TMode, mode);
        QFETCH(QString, directory);
        TScratchTree tree;
        TShownForm t("<Ip|Path>", tree.Home());
        TEditForPath* field = t.Field(0);
        TBrowseButton* button = t.Button(0);
        // Unexpanded: every text here is relative to the current directory.
        field->setText(text);
        field->setFocus();
        // Focus arrives through the event loop, so the check waits for it.
        QTRY_VERIFY(field->hasFocus());
        if (how == "F4" || how == "Shift+F4") {
            QTest::keyClick(field, Qt::Key_F4, how == "F4" ? Qt::NoModifier : Qt::ShiftModifier);
        } else if (how == "click" || how == "Shift+click") {
            QTest::mouseClick(button, Qt::LeftButton, how == "click" ? Qt::NoModifier : Qt::ShiftModifier);
        } else {
            // The menu runs a loop of its own: its entry is picked by its letter once it is up.
            const char letter = how.back().toLatin1();
            // Queued before the menu opens, this fires inside the menu's own loop. If no popup is
            // up, nothing is picked and the chooser is never asked, so the count check fails.
            QTimer::singleShot(0, [letter] {
                QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu)
                    QTest::keyClick(menu, letter);
            });
            if (how.startsWith("arrow")) {
                // Three pixels in from the right edge, on the arrow part of the button rather than
                // its face.
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(button->width() - 3, button->height() / 2));
            } else {
                // Sent straight to the button, so the menu opens as it would for a right click,
                // without a real mouse.
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), button->mapToGlobal(QPoint(1, 1)));
                QApplication::sendEvent(button, &event);
            }
        }

        QCOMPARE(t.FileChooser->Asked.size(), 1);
        QCOMPARE(t.FileChooser->Asked.first().Mode, mode);
        QCOMPARE(t.FileChooser->Asked.first().Directory, tree.Expand(directory));
    }

    void theRealChooserOffersTheKindAskedFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown"); // the field's text once Enter chose in the chooser

        QTest::newRow("the arrow's folder entry on a field naming a file") << "file.txt" << "arrow:o" << ".";
        QTest::newRow("F4 on a missing folder written with a trailing slash") << "sub/gone/" << "F4" << "sub";
    }

    // The desktop's chooser as this platform has it (Qt's own): the folder mode it is asked for
    // lets Enter choose the folder shown. A field naming a file used to leave only file mode, and
    // a missing folder with a trailing slash opened file mode with no name, "Choose" grey.
    void theRealChooserOffersTheKindAskedFor()
    {
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(QString, shown);
        TScratchTree tree;
        // The desktop chooser replaces the recording one, so a real QFileDialog opens and blocks
        // in its own loop.
        TShownForm t("<Ip|&Path>", tree.Home(), std::make_unique<TDesktopFileChooser>());
        TEditForPath* field = t.Field(0);
        field->setText(text);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        // Each open window runs a loop of its own, inside the timer's handler when the handler
        // opened it, where the same timer does not fire again: the menu gets its letter from a
        // timer of its own.
        QString seen;
        // Makes sure the menu is sent its letter only once, even though the timer keeps firing
        // while the menu is up.
        bool picked = false;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // std::exchange returns the old value and sets the new one, so only the first tick
            // that sees the menu queues a key.
            if (menu && !std::exchange(picked, true))
                QTimer::singleShot(0, menu, [menu, &how] { QTest::keyClick(menu, how.back().toLatin1()); });
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            if (!seen.isEmpty()) { // Enter did not close it: a failure, not a hang
                chooser->reject();
                return;
            }
            // The accept button is found by its role rather than its text, which can differ
            // between locales and modes.
            const QDialogButtonBox* buttons = chooser->findChild<QDialogButtonBox*>();
            QPushButton* choose = nullptr;
            for (QAbstractButton* button : buttons->buttons()) {
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    choose = qobject_cast<QPushButton*>(button);
            }
            // Records the mode and the state of the accept button, for example "folders choosable"
            // or "files grey". This is what the comparison after the loop checks.
            seen = QStringLiteral("%1 %2").arg(chooser->fileMode() == QFileDialog::Directory ? "folders" : "files",
                                               choose && choose->isEnabled() ? "choosable" : "grey");
            // To the chooser's own focus widget: the application's may still be the field's.
            if (choose && choose->isEnabled())
                QTest::keyClick(chooser->focusWidget() ? chooser->focusWidget() : chooser, Qt::Key_Return);
            else
                chooser->reject();
        });
        // Started before the chooser opens, because the call below does not return until the
        // chooser has closed.
        look.start(20);
        if (how == "F4")
            QTest::keyClick(field, Qt::Key_F4);
        else
            QTest::mouseClick(t.Button(0), Qt::LeftButton, Qt::NoModifier,
                              QPoint(t.Button(0)->width() - 3, t.Button(0)->height() / 2));
        look.stop();

        QCOMPARE(seen, QString("folders choosable"));
        QCOMPARE(field->text(), shown);
    }

    // F4 on the third row asks once. F4 on the plain text row, which has no chooser, asks nothing.
    // The title "Second" shows which row opened it.
    void keyOpensOnlyTheFocusedFieldsChooser()
    {
        TShownForm t("<Ip|&First><Is|Text><Ip|Second>");
        t.Field(2)->setFocus();
        QTRY_VERIFY(t.Field(2)->hasFocus());
        QTest::keyClick(t.Field(2), Qt::Key_F4);
        auto* text = t.Row(1)->findChild<QLineEdit*>();
        text->setFocus();
        QTRY_VERIFY(text->hasFocus());
        QTest::keyClick(text, Qt::Key_F4);

        QCOMPARE(t.FileChooser->Asked.size(), 1);
        QCOMPARE(t.FileChooser->Asked.first().Title, QString("Second"));
    }

    void theFieldHasTheFocusOnceTheChooserCloses_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("a path chosen") << false;
        QTest::newRow("chooser cancelled") << true;
    }

    void theFieldHasTheFocusOnceTheChooserCloses()
    {
        QFETCH(bool, cancelled);
        // The test first waits for the first field to hold the focus. The second row's chooser
        // must then hand the focus to its own field, not back to the first.
        TShownForm t("<@Ip|A><Ip|B>");
        QTRY_VERIFY(t.Field(0)->hasFocus());
        if (!cancelled)
            t.FileChooser->Answer = "/tmp";
        // The window manager gives the keys to another window of the program (an output window)
        // while the chooser closes.
        QWidget other;
        // Runs while the chooser is open: another window of the program takes the activation, as a
        // window manager may do.
        t.FileChooser->WhileOpen = [&other] {
            other.show();
            QVERIFY(ActivateAndWait(&other));
        };
        QTest::mouseClick(t.Button(1), Qt::LeftButton);
        // Both waits poll, since reactivating the form and restoring the focus happen through the
        // event loop.
        QTRY_COMPARE(QApplication::activeWindow(), t.Form.get());
        QTRY_VERIFY(t.Field(1)->hasFocus());
        QCOMPARE(t.Field(1)->text(), cancelled ? QString() : QString("/tmp"));
    }

    void buttonIsOutsideTheTabChain()
    {
        // Starting from the first field, four Tab presses must pass through second field, OK and
        // Cancel and wrap to the first, never stopping on a browse button.
        TShownForm t("<Ip|A><Ip|B>");
        QWidget* stop = QApplication::focusWidget();
        QList<QWidget*> stops{stop};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(stop, Qt::Key_Tab);
            stops << (stop = QApplication::focusWidget());
        }
        QWidget* first = t.Field(0);
        QWidget* second = t.Field(1);
        QCOMPARE(stops, (QList<QWidget*>{first, second, t.Form->OKButton, t.Form->CancelButton, first}));
        QCOMPARE(t.Button(0)->focusPolicy(), Qt::NoFocus);
    }

    void buttonSitsAtTheRowsRightEnd()
    {
        TShownForm t("<Is|&Text><Ip|&Path|x>");
        TEditForPath* field = t.Field(1);
        TBrowseButton* button = t.Button(1);
        // The button must not make its row taller than a plain text row.
        QCOMPARE(t.Row(1)->height(), t.Row(0)->height());
        // As high as the field, and wider by its arrow.
        QCOMPARE(button->height(), field->height());
        QVERIFY(button->width() > field->height());
        // QRect::right() is x + width - 1, so the button's top right lies 5 pixels inside the
        // row's right and top edges.
        QCOMPARE(button->geometry().topRight(), QPoint(t.Row(1)->width() - 5 - 1, 5));
        // The field ends 5 pixels before the button starts, just as it starts 5 pixels after its
        // label.
        QCOMPARE(field->geometry().right() + 1 + 5, button->x());
        QCOMPARE(field->x(), t.Row(1)->findChild<QLabel*>()->geometry().right() + 1 + 5);

        // After widening by 120 pixels, the button must still end 5 pixels from the form's right
        // edge. The field keeps its 5-pixel gap to the button, so the field takes up the extra
        // width. The layout settles later, hence the polling check.
        t.Form->resize(t.Form->width() + 120, t.Form->height());
        QTRY_COMPARE(button->geometry().right() + 1, t.Form->width() - 5);
        QCOMPARE(field->geometry().right() + 1 + 5, button->x());
    }

    void buttonNamesItselfAndItsKey()
    {
        // A quoted caption holding markup, which must reach the tooltip as text and the screen
        // reader as plain text.
        TShownForm t("<Ip|\"<b>&Save</b>\">");
        TBrowseButton* button = t.Button(0);
        QCOMPARE(button->text(), QString("…"));
        QCOMPARE(button->accessibleName(), QString("Browse"));
        QVERIFY2(button->toolTip().contains("F4"), qPrintable(button->toolTip()));
        // The caption's markup is shown as text, not applied.
        QVERIFY2(button->toolTip().contains("&lt;b&gt;Save&lt;/b&gt;"), qPrintable(button->toolTip()));
        // A screen reader reads the tooltip as the description: it gets plain text, not the
        // tooltip's markup. The button never has the focus, so the field tells of the keys too.
        const QString description = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
        // The description must name both keys and keep the caption's markup as literal characters,
        // with none of the tooltip's paragraph tags or non-breaking spaces.
        QVERIFY2(description.contains("(F4)") && description.contains("Shift+F4") && description.contains("<b>Save</b>")
                     && !description.contains("<p>") && !description.contains(QChar::Nbsp),
                 qPrintable(description));
        // The button never takes the focus, so the keys must also be told through the field's
        // description.
        const QString keys = QAccessible::queryAccessibleInterface(t.Field(0))->text(QAccessible::Description);
        QVERIFY2(keys.contains("F4") && keys.contains("Shift+F4"), qPrintable(keys));
    }
};

QTEST_MAIN(TestBrowseButton)
#include "tst_browsebutton.moc"
