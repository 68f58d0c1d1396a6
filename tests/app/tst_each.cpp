// --each: each run's command line built from the template for its own parameter, with what the
// user changed in the dialog held and what the template gave following the run; --print --each
// as OK prints it; OK opening the batch window.

#include "EnvironmentWith.h"
#include "FakeServices.h"
#include "StreamCapture.h"
#include "TemplateFile.h"
#include "TemplateFixture.h"

#include "app/BuildDialog.h"
#include "app/MainForm.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "app/output/BatchWindow.h"
#include "core/EachRuns.h"
#include "inputs/StringizableInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Turns the built command lines into a QStringList so QCOMPARE can print a mismatch.
QStringList Lines(const std::vector<std::string>& commands)
{
    QStringList lines;
    for (const std::string& command : commands)
        lines << QString::fromStdString(command);
    return lines;
}

// The reverse of Lines, giving TEachRuns its std::string parameters.
std::vector<std::string> StdStrings(const QStringList& list)
{
    std::vector<std::string> strings;
    for (const QString& item : list)
        strings.push_back(item.toStdString());
    return strings;
}

// "text ROW VALUE" types into the row's field, "check ROW" clicks its box, "pick ROW INDEX" picks
// an entry or a button, "recall ROW VALUE" shows a remembered value, as the rememberer does.
void Change(TTemplateFixture& fixture, const QString& change)
{
    // An empty change leaves the dialog as the template made it.
    if (change.isEmpty())
        return;
    // The change is split on single blanks: words[0] is the verb and words[1] the row index,
    // counted from 0. The remaining words are joined back, so "text 1 /tmp/out.jpg" types
    // "/tmp/out.jpg" into the second row.
    const QStringList words = change.split(' ');
    const int row = words[1].toInt();
    QWidget* widget = fixture.Row(row);
    QVERIFY(widget);
    if (words[0] == "text") {
        const QString text = words.mid(2).join(' ');
        // An editable combo box takes the text as its edit text. Any other row must hold a line
        // edit.
        if (auto* combo = widget->findChild<QComboBox*>())
            combo->setEditText(text);
        else
            widget->findChild<QLineEdit*>()->setText(text);
    } else if (words[0] == "check") {
        // click() toggles the box exactly as a user's click would.
        widget->findChild<QCheckBox*>()->click();
    } else if (words[0] == "pick") {
        // Picks the combo entry at that index, or clicks the row's radio button at that index.
        const int index = words[2].toInt();
        if (auto* combo = widget->findChild<QComboBox*>())
            combo->setCurrentIndex(index);
        else
            widget->findChildren<QRadioButton*>()[index]->click();
    } else if (words[0] == "recall") {
        // The input at the same index in NewInputs is told to show the value, the way the
        // rememberer does, instead of having it typed. This relies on rows and inputs sharing one
        // index.
        fixture.Factory().NewInputs()[static_cast<size_t>(row)]->ShowRememberedValue(
            words.mid(2).join(' ').toStdString());
    } else {
        // Any other verb is a mistake in the data table and fails the test.
        QFAIL(qPrintable("unknown change " + change));
    }
}

// The template loaded for the first parameter, as --each builds its dialog; HOME is /home/u.
std::unique_ptr<TTemplateFixture> EachFixture(const QByteArray& line, const QStringList& parameters)
{
    // Only the first parameter is published, as --each builds its dialog for it. HOME is fixed so
    // that "~" expands to /home/u.
    return std::make_unique<TTemplateFixture>(line, "t.cmdform",
                                              EnvironmentWith({"HOME=/home/u"}, {parameters[0].toStdString()}));
}

std::vector<std::string> RunLines(TTemplateFixture& fixture, const QStringList& parameters)
{
    const TStringFactory& factory = fixture.Factory();
    // TEachRuns gets every parameter and the dialog's environment. It builds one command line per
    // parameter from the template line, its scan rule and the values the dialog's inputs hold now.
    return TEachRuns(StdStrings(parameters), fixture.Form->Environment())
        .Commands(factory.TemplateLine(), factory.ScanRule(), factory.RunValues());
}

} // namespace

// FDir holds the templates that the print and batch tests write.
class TestEach : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void runLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("lines");

        // Field 1's initial text is derived from %1%. For "/q/b c.gif", %1:dir% is "/q" and
        // %1:stem% is "b c", giving "/q/b c.jpg".
        const QByteArray convert = "convert \"<Is|In|%1%>\" \"<Ip|Save as|%1:dir%/%1:stem%.jpg>\"";
        const QStringList images{"/p/a.png", "/q/b c.gif"};
        QTest::newRow("unchanged input follows each parameter")
            << convert << images << ""
            << QStringList{"convert \"/p/a.png\" \"/p/a.jpg\"", "convert \"/q/b c.gif\" \"/q/b c.jpg\""};
        QTest::newRow("changed input holds for every run")
            << convert << images << "text 1 /tmp/out.jpg"
            << QStringList{"convert \"/p/a.png\" \"/tmp/out.jpg\"", "convert \"/q/b c.gif\" \"/tmp/out.jpg\""};
        // Typing back exactly the initial text counts as unchanged, so the field still follows
        // each run's parameter.
        QTest::newRow("input typed back to its initial text follows")
            << convert << images << "text 1 /p/a.jpg"
            << QStringList{"convert \"/p/a.png\" \"/p/a.jpg\"", "convert \"/q/b c.gif\" \"/q/b c.jpg\""};
        QTest::newRow("remembered value recalled into an input holds")
            << QByteArray("echo <Is|Name|%1%>") << QStringList{"a", "b"} << "recall 0 kept"
            << QStringList{"echo kept", "echo kept"};
        // "<1>" repeats the first input's value, so it follows that input whether or not the input
        // changes.
        QTest::newRow("back-reference follows its unchanged input")
            << QByteArray("cp \"<Is|From|%1%>\" \"<1>.bak\"") << QStringList{"a", "b"} << ""
            << QStringList{"cp \"a\" \"a.bak\"", "cp \"b\" \"b.bak\""};
        QTest::newRow("back-reference follows its changed input")
            << QByteArray("cp \"<Is|From|%1%>\" \"<1>.bak\"") << QStringList{"a", "b"} << "text 0 x"
            << QStringList{"cp \"x\" \"x.bak\"", "cp \"x\" \"x.bak\""};
        // The caption line counts among the inputs, so "<2>" is the From field. The caption adds
        // nothing, which leaves two blanks after "cp".
        QTest::newRow("back-reference counts a caption line")
            << QByteArray("cp <It|Files> <Is|From|%1%> <2>.bak") << QStringList{"a", "b"} << ""
            << QStringList{"cp  a a.bak", "cp  b b.bak"};
        // For "/d/a.tar.gz", the dir is "/d" and the name is "a.tar.gz". The stem is "a.tar" and
        // the ext ".gz", since only the last suffix is split off. The relative "e/f.txt" gives "e"
        // as its dir.
        QTest::newRow("file-name parts of the run's parameter")
            << QByteArray("echo %1:dir% %1:name% %1:stem% %1:ext%") << QStringList{"/d/a.tar.gz", "e/f.txt"} << ""
            << QStringList{"echo /d a.tar.gz a.tar .gz", "echo e f.txt f .txt"};
        // Each run publishes only its own parameter as 1, so "%2%" stays as written in every run.
        QTest::newRow("%2% is not published")
            << QByteArray("echo %1% %2%") << QStringList{"a", "b"} << "" << QStringList{"echo a %2%", "echo b %2%"};
        // "%1*%" is a quoted list of the run's one parameter, followed by a blank.
        QTest::newRow("%1*% is the run's one parameter")
            << QByteArray("echo %1*%") << QStringList{"a", "b c"} << "" << QStringList{"echo \"a\" ", "echo \"b c\" "};
        // Outside the template's quotes a parameter's blanks still separate, as --check warns.
        QTest::newRow("blanks and quotes of a parameter stay its own")
            << QByteArray("echo \"<Is|N|%1%>\" %1%") << QStringList{"say \"hi\"", "it's a b"} << ""
            << QStringList{"echo \"say \"\"hi\"\"\" say \"\"\"hi\"\"\"", "echo \"it's a b\" it's a b"};
        // Index 1 is JPEG. Its value is rebuilt from each run's parameter, not frozen at the first
        // run.
        QTest::newRow("picked menu entry follows each run")
            << QByteArray("conv <Im|To|PNG|%1:stem%.png|JPEG|%1:stem%.jpg>") << QStringList{"a.gif", "b.gif"}
            << "pick 0 1" << QStringList{"conv a.jpg", "conv b.jpg"};
        QTest::newRow("checked box's value follows each run")
            << QByteArray("tar <Ix|Name it|-f %1:stem%.tar>") << QStringList{"a.d", "b.d"} << "check 0"
            << QStringList{"tar -f a.tar", "tar -f b.tar"};
        // The unchecked box has no value of its own, so it adds nothing and only "x" remains.
        QTest::newRow("unchecked box without a value adds nothing")
            << QByteArray("tar <Ix|Name it|-f %1:stem%.tar>x") << QStringList{"a.d", "b.d"} << ""
            << QStringList{"tar x", "tar x"};
        QTest::newRow("selected radio button's value follows each run")
            << QByteArray("x <Ir|Mode|One|-a|Each|%1%>") << QStringList{"a", "b"} << "pick 0 1"
            << QStringList{"x a", "x b"};
        // Entry 1 is "%1:stem%", so "a.x" gives "a" and "b.y" gives "b".
        QTest::newRow("combo entry picked follows each run")
            << QByteArray("c <Ic|Name|%1%|%1:stem%>") << QStringList{"a.x", "b.y"} << "pick 0 1"
            << QStringList{"c a", "c b"};
        QTest::newRow("combo text typed holds") << QByteArray("c <Ic|Name|%1%|%1:stem%>") << QStringList{"a.x", "b.y"}
                                                << "text 0 zz" << QStringList{"c zz", "c zz"};
        // "~" is expanded with HOME inside each run's own text.
        QTest::newRow("path field's ~ in each run's own text")
            << QByteArray("ls <Ip|Dir|~/%1%>") << QStringList{"a", "b"} << ""
            << QStringList{"ls /home/u/a", "ls /home/u/b"};
        QTest::newRow("path field's typed ~ holds") << QByteArray("ls <Ip|Dir|~/%1%>") << QStringList{"a", "b"}
                                                    << "text 0 ~/x" << QStringList{"ls /home/u/x", "ls /home/u/x"};
        // Parameters that look like template syntax, such as "<a|b>" and "%1%", are inserted as
        // plain text and never parsed again.
        QTest::newRow("a parameter's syntax bytes stay text in every run")
            << QByteArray("echo <Is|N|%1%> %1%") << QStringList{"<a|b>", "%1%"} << ""
            << QStringList{"echo <a|b> <a|b>", "echo %1% %1%"};
    }

    void runLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, parameters);
        QFETCH(QString, change);
        QFETCH(QStringList, lines);
        const std::unique_ptr<TTemplateFixture> fixture = EachFixture(line, parameters);
        Change(*fixture, change);
        const QStringList runs = Lines(RunLines(*fixture, parameters));
        QCOMPARE(runs, lines);
        // The first run is the dialog's own command line.
        QCOMPARE(runs[0], QString::fromStdString(fixture->Factory().MakeString()));
    }

    // Left as the template made it, every run's line is what the dialog itself builds when opened
    // for that parameter alone: the core's per-run rule and each input kind agree.
    void unchangedRunIsItsOwnDialog_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("text and path fields")
            << QByteArray("cp \"<Is|&From|%1%>\" <Ip|&To|%1:dir%/%1:stem% copy%1:ext%> \"x<1>\"");
        QTest::newRow("combo box") << QByteArray("c <Ic|Name|%1%|other> \"<Ic|Q|a \"\"%1%\"\">\"");
        QTest::newRow("menu") << QByteArray("m <Im|To|PNG|\"%1:stem%\".png|Other|->");
        QTest::newRow("check boxes") << QByteArray("x <Ix|On|-on|-off \"%1%\"> <Ix|Alone|%1%>");
        QTest::newRow("radio group") << QByteArray("r <Ir|Mode|A|%1:name%|B|b>");
        QTest::newRow("caption and separator") << QByteArray("t <It|%1%> <It|-> %1%");
        QTest::newRow("starred and quoted") << QByteArray("s %1*% \"%1%\"'%1%'");
    }

    void unchangedRunIsItsOwnDialog()
    {
        QFETCH(QByteArray, line);
        // Parameters with a blank, a quote, template syntax, a folder with a double suffix and a
        // leading dash.
        const QStringList parameters{"plain", "with blank.txt", "quo\"te", "<b|c>", "dir/x.tar.gz", "-n"};
        const std::unique_ptr<TTemplateFixture> fixture = EachFixture(line, parameters);
        const std::vector<std::string> runs = RunLines(*fixture, parameters);
        QCOMPARE(runs.size(), size_t(parameters.size()));
        for (qsizetype k = 0; k < parameters.size(); ++k) {
            // Each run is compared with a fresh dialog that publishes that one parameter alone.
            TTemplateFixture alone(line, "t.cmdform", EnvironmentWith({"HOME=/home/u"}, {parameters[k].toStdString()}));
            QCOMPARE(QString::fromStdString(runs[static_cast<size_t>(k)]),
                     QString::fromStdString(alone.Factory().MakeString()));
        }
    }

    // Each run's environment has its own parameter alone, over the shared inherited variables.
    void runEnvironmentPublishesItsParameterAlone()
    {
        // "2=inherited" is an inherited variable that only looks like a parameter. Relative paths
        // resolve against "/w", as "1:path" shows.
        const TEnvironment dialog({"PATH=/bin", "2=inherited"}, {"a"}, "/t/x.cmdform", "/w");
        const TEachRuns runs({"a", "sub/b.txt"}, dialog);
        // Environment(1) is the second run, since runs count from 0.
        const TEnvironment second = runs.Environment(1);
        QCOMPARE(second.Variable("1"), std::optional<std::string>("sub/b.txt"));
        QCOMPARE(second.Variable("1*"), std::optional<std::string>("\"sub/b.txt\" "));
        QCOMPARE(second.Variable("1:path"), std::optional<std::string>("/w/sub/b.txt"));
        // The run's parameter replaces 1 but leaves the inherited "2" as it was.
        QCOMPARE(second.Variable("2"), std::optional<std::string>("inherited"));
        QCOMPARE(second.Variable("CMDFORM_TEMPLATE"), std::optional<std::string>("/t/x.cmdform"));
        QCOMPARE(second.Variable("PATH"), std::optional<std::string>("/bin"));
    }

    // --print --each: OK prints one line per run, as --print prints one.
    void printEachWritesALinePerRun_data()
    {
        QTest::addColumn<bool>("forShell");
        QTest::addColumn<QByteArray>("out");
        // Without shell quoting, each line is joined as OK would build it. With it, "a b" becomes
        // 'a b' and the plain x loses its quotes.
        QTest::newRow("as OK joins them") << false << QByteArray("grep -e \"x\" \"a b\"\ngrep -e \"x\" \"c\"\n");
        QTest::newRow("quoted for a shell") << true << QByteArray("grep -e x 'a b'\ngrep -e x c\n");
    }

    void printEachWritesALinePerRun()
    {
        QFETCH(bool, forShell);
        QFETCH(QByteArray, out);
        TOptions options;
        options.Print = true;
        options.PrintForShell = forShell;
        options.Each = true;
        // The template path comes first, then the two parameters, one per run.
        options.Args = {WriteTemplateFile(FDir.path(), "grep -e \"<Is|Pattern|x>\" \"%1%\"").toStdString(), "a b", "c"};
        // The zero-time timer fires once RunStartup's event loop is running with the dialog as the
        // active modal widget, and clicks OK there.
        QTimer::singleShot(0, [] {
            auto* form = qobject_cast<TMainForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            form->OKButton->click();
        });
        int result = -1;
        // Everything RunStartup prints is captured, and any error it reports fails the test.
        const QByteArray printed = CaptureStandardOutput(
            [&] { result = RunStartup(options, [](const TErrorText& error) { QFAIL(error.Message.c_str()); }); });
        QCOMPARE(printed, out);
        // A printed --each run ends with result 0.
        QCOMPARE(result, 0);
    }

    // A "%2%" reaches every run as written: OK holds, and says why in --each's words.
    void rawSecondParameterHoldsOK()
    {
        const QString file = WriteTemplateFile(FDir.path(), "diff %1% %2%", "diff.cmdform");
        const std::vector<std::string> args{file.toStdString(), "a", "b"};
        TFakeServices fakes = MakeFakeServices(PublishParameters(FirstRunArguments(args), TLinuxProcessEnvironment()));
        TRecordingBoxes& boxes = *fakes.Boxes;
        TMainForm form(std::move(fakes.Services));
        BuildDialog(&form, FirstRunArguments(args));
        form.RunForEach({"a", "b"}, 1, false);
        form.show();
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QCOMPARE(boxes.Shown.size(), 1);
        // The box starts with --each's own wording, followed by the raw reference.
        QVERIFY2(boxes.Shown[0].Text.startsWith("With --each every run gets one file, as %1%.\n%2%"),
                 qPrintable(boxes.Shown[0].Text));
        QVERIFY(form.isVisible());
        // The refused OK opened no batch window.
        QVERIFY(form.BatchWindows().isEmpty());
    }

    // OK opens a batch window with one item per parameter: its name as given, its own line. Plain
    // OK gives it the dialog's place; Shift+OK keeps the dialog and opens one per press.
    void okOpensABatchWindow_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("dialogStays");
        QTest::addColumn<QStringList>("titles");
        // The title is built from the program name, the count of files and the app name after a
        // dash. Shift numbers each window it opens.
        QTest::newRow("plain OK") << int(Qt::NoModifier) << 1 << false << QStringList{"convert 3 files \u2014 cmdform"};
        QTest::newRow("Shift+OK twice") << int(Qt::ShiftModifier) << 2 << true
                                        << QStringList{"convert 3 files (1) \u2014 cmdform",
                                                       "convert 3 files (2) \u2014 cmdform"};
    }

    void okOpensABatchWindow()
    {
        QFETCH(int, held);
        QFETCH(int, presses);
        QFETCH(bool, dialogStays);
        QFETCH(QStringList, titles);
        const QString file = WriteTemplateFile(FDir.path(), "convert \"%1%\" \"<Is|To|%1:stem%.jpg>\"", "c.cmdform");
        const std::vector<std::string> parameters{"/p/a b.png", "c.gif", "d\"e.tif"};
        std::vector<std::string> args{file.toStdString()};
        args.insert(args.end(), parameters.begin(), parameters.end());
        TFakeServices fakes = MakeFakeServices(PublishParameters(FirstRunArguments(args), TLinuxProcessEnvironment()));
        // The fake keys service reports these modifiers as held when OK is pressed.
        fakes.Keys->Held = Qt::KeyboardModifiers(held);
        TMainForm form(std::move(fakes.Services), TMainForm::TOKAction::ShowErrors);
        BuildDialog(&form, FirstRunArguments(args));
        // The recording launcher starts nothing, so every run ends at once: the windows are kept.
        form.RunForEach(parameters, 2, true);
        // AllWindowsClosed must come exactly once, after the dialog and every batch window are
        // closed.
        QSignalSpy allClosed(&form, &TMainForm::AllWindowsClosed);
        form.show();
        // The dialog's frame position is recorded before OK, to compare with where the batch
        // window opens.
        const QPoint place = form.frameGeometry().topLeft();

        for (int press = 0; press < presses; ++press)
            QTest::mouseClick(form.OKButton, Qt::LeftButton);

        QCOMPARE(form.isVisible(), dialogStays);
        const QList<TBatchWindow*> windows = form.BatchWindows();
        QCOMPARE(windows.size(), presses);
        for (qsizetype k = 0; k < windows.size(); ++k) {
            TBatchWindow* window = windows[k];
            QVERIFY(window->isVisible());
            QCOMPARE(window->windowTitle(), titles[k]);
            const std::vector<TBatchItem>& items = window->Items();
            QCOMPARE(items.size(), parameters.size());
            // A quote in a parameter is doubled inside quotes, so d"e.tif becomes "d""e.tif".
            // "/p/a b.png" has stem "a b", and since "To" uses no dir, it becomes "a b.jpg".
            const QStringList expected{"convert \"/p/a b.png\" \"a b.jpg\"", "convert \"c.gif\" \"c.jpg\"",
                                       "convert \"d\"\"e.tif\" \"d\"\"e.jpg\""};
            for (size_t i = 0; i < items.size(); ++i) {
                QCOMPARE(items[i].Name, parameters[i]);
                QCOMPARE(QString::fromStdString(items[i].Command), expected[static_cast<qsizetype>(i)]);
            }
        }
        // Plain OK puts the window at the dialog's place. Shift opens each window at a different
        // place.
        if (!dialogStays)
            QCOMPARE(windows[0]->pos(), place);
        else
            QVERIFY(windows[1]->pos() != windows[0]->pos());
        form.close();
        for (TBatchWindow* window : windows)
            window->close();
        // Polled, because the signal may come only after the close events are processed.
        QTRY_COMPARE(allClosed.size(), 1);
    }

    // The newest batch's status is the program's once it has ended.
    void batchStatusIsTheProgramsOnceEnded()
    {
        const QString file = WriteTemplateFile(FDir.path(), "true %1%", "s.cmdform");
        const std::vector<std::string> args{file.toStdString(), "a"};
        TFakeServices fakes = MakeFakeServices(PublishParameters(args, TLinuxProcessEnvironment()));
        fakes.Keys->Held = Qt::ShiftModifier;
        TMainForm form(std::move(fakes.Services));
        BuildDialog(&form, args);
        form.RunForEach({"a"}, 1, true);
        // Shift is held, so each of the two clicks opens its own batch window and the dialog
        // stays.
        form.show();
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
        const QList<TBatchWindow*> windows = form.BatchWindows();
        QCOMPARE(windows.size(), 2);
        // Window 1 is the newer batch. Once it ends, its code becomes the form's LastExitCode.
        emit windows[1]->Ended(TBatchWindow::kSomeFailed, 10);
        QCOMPARE(form.LastExitCode(), TBatchWindow::kSomeFailed);
        // An older batch that ends later does not decide it.
        emit windows[0]->Ended(TBatchWindow::kStopped, 10);
        QCOMPARE(form.LastExitCode(), TBatchWindow::kSomeFailed);
        form.close();
        for (TBatchWindow* window : windows)
            window->close();
    }
};

QTEST_MAIN(TestEach)
#include "tst_each.moc"
