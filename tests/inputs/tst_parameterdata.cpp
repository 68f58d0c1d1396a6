// Parameters are data and values arrive as they were typed: a template loaded with parameters
// that hold the template language's own bytes, and the command line and arguments it then starts.

#include "TemplateFixture.h"

#include "core/CommandArguments.h"
#include "core/Environment.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The program part's name, then the parameter part's arguments, as the launcher reads them.
QByteArrayList Argv(const QByteArray& command)
{
    // The program part is split with the same argument rules as the parameter part. So "\"my
    // \"\"prog\"\"\" x" gives my "prog" as one argument, then x.
    const TCommandParts parts = SplitCommandLine(command.toStdString());
    QByteArrayList argv;
    // The program part's arguments come first, then the parameter part's, in the order the
    // launcher would receive them.
    for (const std::string* part : {&parts.Program, &parts.Parameters}) {
        for (const std::string& argument : SplitArguments(*part))
            argv << QByteArray::fromStdString(argument);
    }
    return argv;
}

// The template loaded with the parameters; a row whose template fails to load fails alone.
std::unique_ptr<TTemplateFixture> Loaded(const QByteArray& line, const TEnvironment& environment)
{
    try {
        // The fixture takes ownership of its environment, so the caller's TEnvironment is copied
        // into a new one for each load.
        return std::make_unique<TTemplateFixture>(line, "t.cmdform", std::make_unique<TEnvironment>(environment));
    } catch (const std::exception& e) {
        // On failure the caller's QVERIFY(t) fails just that row, and the warning shows the line
        // and the reason.
        qWarning("cannot load %s: %s", line.constData(), e.what());
        return nullptr;
    }
}

// Turns the row's parameter list into the strings that TEnvironment takes, keeping their order.
std::vector<std::string> Parameters(const QByteArrayList& list)
{
    std::vector<std::string> parameters;
    for (const QByteArray& parameter : list)
        parameters.push_back(parameter.toStdString());
    return parameters;
}

// What a widget shows as its caption or text.
QString ShownText(QWidget* widget)
{
    // Each widget kind keeps its visible text in a different property, so the cast decides which
    // one is read.
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    // Only the first entry is read, which is where the "menu entry is not a caption" row puts the
    // parameter.
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->itemText(0);
    // An unknown widget kind gives a fixed text, so the comparison fails with something readable.
    return QStringLiteral("(no text)");
}

} // namespace

// Each row loads a template whose parameters come from a TEnvironment built for that row. The rows
// check that the parameter bytes reach the command and the argument list as given and are never
// read as template syntax.
class TestParameterData : public QObject {
    Q_OBJECT

private slots:
    void parametersArriveUnchanged_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArrayList>("parameters");
        // The number of inputs the factory builds. Any definition that a parameter's bytes created
        // would raise it.
        QTest::addColumn<int>("inputs");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArrayList>("argv");

        // The bar, angle brackets, ampersand and percent are all bytes with a meaning in
        // templates.
        const QByteArray special = "a|b<c>d&e%f";
        QTest::newRow("literal text outside quotes") << QByteArray("echo %1%") << QByteArrayList{special} << 0
                                                     << "echo " + special << QByteArrayList{"echo", special};
        // Inside quotes each quote of the value is doubled: Q&A "x" | <y> is written "Q&A ""x"" |
        // <y>" and split back into the original.
        QTest::newRow("literal text inside quotes, quote included")
            << QByteArray("echo \"%1%\"") << QByteArrayList{"Q&A \"x\" | <y>"} << 0
            << QByteArray("echo \"Q&A \"\"x\"\" | <y>\"") << QByteArrayList{"echo", "Q&A \"x\" | <y>"};
        // The parameter sits twice in the line, once inside a definition's value. The "<Ix|x|y>"
        // in it still adds no input, so the count stays 1.
        QTest::newRow("file name cannot make a definition")
            << QByteArray("x \"<@Is|File|%1%>\" \"%1%\"") << QByteArrayList{"a|b>c<Ix|x|y>"} << 1
            << QByteArray("x \"a|b>c<Ix|x|y>\" \"a|b>c<Ix|x|y>\"")
            << QByteArrayList{"x", "a|b>c<Ix|x|y>", "a|b>c<Ix|x|y>"};
        // The bar inside the quoted name neither ends a field nor splits the argument, so "-o"
        // gets the whole name plus ".pdf".
        QTest::newRow("bar in a file name does not cut the argument")
            << QByteArray("pandoc \"%1%\" -t pdf -o \"%1%.pdf\"") << QByteArrayList{"Q&A | draft.md"} << 0
            << QByteArray("pandoc \"Q&A | draft.md\" -t pdf -o \"Q&A | draft.md.pdf\"")
            << QByteArrayList{"pandoc", "Q&A | draft.md", "-t", "pdf", "-o", "Q&A | draft.md.pdf"};
        QTest::newRow("initial value inside quotes")
            << QByteArray("grep -e \"<Is|Pattern|%1%>\"") << QByteArrayList{"say \"cheese\" >x"} << 1
            << QByteArray("grep -e \"say \"\"cheese\"\" >x\"") << QByteArrayList{"grep", "-e", "say \"cheese\" >x"};
        // The ":path" form writes "./" before this name. The bytes after it, bar and brackets
        // included, stay one argument.
        QTest::newRow("absolute path of a file name holding syntax")
            << QByteArray("x \"<@Ip|File|%1:path%>\"") << QByteArrayList{"-a|b<Ix|x|y>"} << 1
            << QByteArray("x \"./-a|b<Ix|x|y>\"") << QByteArrayList{"x", "./-a|b<Ix|x|y>"};
        // The parameter is the value of the first menu entry, which is the one selected when the
        // form opens, so it is the command.
        QTest::newRow("menu entry value") << QByteArray("run <Im|Pick|one|%1%|two|2>") << QByteArrayList{special} << 1
                                          << "run " + special << QByteArrayList{"run", special};
        QTest::newRow("check box value") << QByteArray("run \"<Ix|Flag|on|%1%>\"") << QByteArrayList{"x\"y|z"} << 1
                                         << QByteArray("run \"x\"\"y|z\"") << QByteArrayList{"run", "x\"y|z"};
        // Outside quotes the value x"y|z is written x"""y|z": the first quote opens a stretch, ""
        // inside it is a literal quote, and the last one closes it.
        QTest::newRow("check box value outside quotes")
            << QByteArray("run <Ix|Flag|on|%1%>") << QByteArrayList{"x\"y|z"} << 1 << QByteArray("run x\"\"\"y|z\"")
            << QByteArrayList{"run", "x\"y|z"};
        // The quotes around the bar come from the template itself and are kept as quoting, so the
        // command has "|" and the argument is the bar alone. The parameter belongs to the second
        // entry, which is not selected.
        QTest::newRow("a menu value's own quotes are the template's")
            << QByteArray("cut -d <Im|Separator|Bar|\"|\"|File|%1%>") << QByteArrayList{"a\"b"} << 1
            << QByteArray("cut -d \"|\"") << QByteArrayList{"cut", "-d", "|"};
        // The ampersand in a value is kept; only captions treat it specially, as
        // ampersandOfAParameterIsNoMnemonic shows.
        QTest::newRow("radio value keeps its ampersand")
            << QByteArray("run <Ir|Group|first|%1%>") << QByteArrayList{"Q&A"} << 1 << QByteArray("run Q&A")
            << QByteArrayList{"run", "Q&A"};
        // A starred parameter is quoted and followed by a blank even in the program part, giving
        // "/tmp/p"" q" with a trailing space.
        QTest::newRow("program part with a quote") << QByteArray("%1*%") << QByteArrayList{"/tmp/p\" q"} << 0
                                                   << QByteArray("\"/tmp/p\"\" q\" ") << QByteArrayList{"/tmp/p\" q"};
        QTest::newRow("quoted program part with a quote")
            << QByteArray("\"%1%\" x") << QByteArrayList{"my \"prog\""} << 0 << QByteArray("\"my \"\"prog\"\"\" x")
            << QByteArrayList{"my \"prog\"", "x"};
        // Each parameter is quoted, has its quotes doubled and is followed by a blank. Three
        // parameters therefore give three arguments and a trailing space.
        QTest::newRow("starred parameters hand every parameter on")
            << QByteArray("prog %1*%") << QByteArrayList{"a b", "c\"d", "<e>|"} << 0
            << QByteArray("prog \"a b\" \"c\"\"d\" \"<e>|\" ") << QByteArrayList{"prog", "a b", "c\"d", "<e>|"};
        // A quote in the first file name once closed the stretch around the second, which then
        // split into "-rf" and "/".
        QTest::newRow("quote in a name outside quotes leaves the next stretch whole")
            << QByteArray("prog %1:name% \"%2%\"") << QByteArrayList{"/tmp/a\"b", "x -rf /"} << 0
            << QByteArray("prog a\"\"\"b\" \"x -rf /\"") << QByteArrayList{"prog", "a\"b", "x -rf /"};
        // The blank in the name is outside any quotes, so the name splits into say and "hi.txt.
        // The quote it holds still leaves the value's quoted stretch whole.
        QTest::newRow("quote in a name outside quotes leaves a value's stretch whole")
            << QByteArray("prog %1:name% \"<Is|&Target|my file.txt>\"") << QByteArrayList{"/tmp/say \"hi.txt"} << 1
            << QByteArray("prog say \"\"\"hi.txt\" \"my file.txt\"")
            << QByteArrayList{"prog", "say", "\"hi.txt", "my file.txt"};
        // Parameters are put in once. A "%2%" inside the first parameter is not expanded again.
        QTest::newRow("percent in a parameter is not expanded again")
            << QByteArray("echo %1% %2%") << QByteArrayList{"%2%", "%1%"} << 0 << QByteArray("echo %2% %1%")
            << QByteArrayList{"echo", "%2%", "%1%"};
        // Inside quotes the line break of the name stays in the one argument.
        QTest::newRow("line break in a file name stays") << QByteArray("rm \"%1%\"") << QByteArrayList{"a\nb"} << 0
                                                         << QByteArray("rm \"a\nb\"") << QByteArrayList{"rm", "a\nb"};
    }

    void parametersArriveUnchanged()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArrayList, parameters);
        QFETCH(int, inputs);
        QFETCH(QByteArray, command);
        QFETCH(QByteArrayList, argv);
        // There are no inherited variables, only the row's parameters, so nothing but the
        // parameters can fill a %n%.
        const TEnvironment environment({}, Parameters(parameters));
        const std::unique_ptr<TTemplateFixture> t = Loaded(line, environment);
        QVERIFY(t);
        QCOMPARE(int(t->Factory().Inputs().size()), inputs);
        QCOMPARE(t->Command(), command);
        QCOMPARE(Argv(t->Command()), argv);
    }

    // Every row loads with the one parameter Q&A. A caption that shows it must hold "Q&&A", which
    // a label draws as Q&A with no letter underlined.
    void ampersandOfAParameterIsNoMnemonic_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("widgetClass");
        QTest::addColumn<QString>("shown");

        QTest::newRow("text field caption") << QByteArray("<Is|%1%>") << QByteArray("QLabel") << "Q&&A";
        // Only the parameter's ampersand is doubled; the template's own "&N" stays a mnemonic.
        QTest::newRow("template's own ampersand stays a mnemonic")
            << QByteArray("<Is|&Name %1%>") << QByteArray("QLabel") << "&Name Q&&A";
        QTest::newRow("menu caption") << QByteArray("<Im|%1%|x|y>") << QByteArray("QLabel") << "Q&&A";
        QTest::newRow("check box caption") << QByteArray("<Ix|%1%|on>") << QByteArray("QAbstractButton") << "Q&&A";
        QTest::newRow("radio group title") << QByteArray("<Ir|%1%|a|b>") << QByteArray("QGroupBox") << "Q&&A";
        QTest::newRow("radio button text") << QByteArray("<Ir|Group|%1%|b>") << QByteArray("QAbstractButton") << "Q&&A";
        QTest::newRow("caption line") << QByteArray("<It|%1%>") << QByteArray("QLabel") << "Q&&A";
        // Values and entries are not captions, so they keep the single ampersand.
        QTest::newRow("initial value is not a caption") << QByteArray("<Is|x|%1%>") << QByteArray("QLineEdit") << "Q&A";
        QTest::newRow("menu entry is not a caption") << QByteArray("<Im|x|%1%|v>") << QByteArray("QComboBox") << "Q&A";
    }

    void ampersandOfAParameterIsNoMnemonic()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, widgetClass);
        QFETCH(QString, shown);
        const TEnvironment environment({}, {"Q&A"});
        const std::unique_ptr<TTemplateFixture> t = Loaded(line, environment);
        QVERIFY(t);
        QWidget* widget = nullptr;
        // The first child, in findChildren order, whose class inherits the row's class name is
        // taken. "QAbstractButton" therefore matches check boxes and radio buttons alike, and for
        // the radio row it is the first button.
        for (QWidget* child : t->Row(0)->findChildren<QWidget*>()) {
            if (child->inherits(widgetClass.constData())) {
                widget = child;
                break;
            }
        }
        QVERIFY(widget);
        QCOMPARE(ShownText(widget), shown);
    }

    void typedValueArrivesAsTyped_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArrayList>("argv");

        // Typed inside quotes, each quote is doubled and the value splits back into one argument.
        QTest::newRow("quotes inside quotes")
            << QByteArray("grep -e \"<Is|Pattern|>\"") << "say \"hi\" there"
            << QByteArray("grep -e \"say \"\"hi\"\" there\"") << QByteArrayList{"grep", "-e", "say \"hi\" there"};
        // Outside quotes the typed quotes are written as """ and kept, but the blanks still split
        // the value into three arguments.
        QTest::newRow("quotes outside quotes arrive as typed, blanks split")
            << QByteArray("grep -e <Is|Pattern|>") << "say \"hi\" there"
            << QByteArray("grep -e say \"\"\"hi\"\"\" there") << QByteArrayList{"grep", "-e", "say", "\"hi\"", "there"};
        // The back-reference <1> writes the same value again outside quotes, as a"""b", and it
        // still splits back to a"b.
        QTest::newRow("one value in and out of quotes")
            << QByteArray("echo \"<Is|P|>\" <1>") << "a\"b" << QByteArray("echo \"a\"\"b\" a\"\"\"b\"")
            << QByteArrayList{"echo", "a\"b", "a\"b"};
        // A value that is a single quote becomes """" inside the template's quotes, so "end" stays
        // a separate argument.
        QTest::newRow("lone quote does not end the stretch")
            << QByteArray("echo \"<Is|P|>\" end") << "\"" << QByteArray("echo \"\"\"\" end")
            << QByteArrayList{"echo", "\"", "end"};
    }

    void typedValueArrivesAsTyped()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        QFETCH(QByteArrayList, argv);
        TTemplateFixture t(line);
        // The text is set directly, without showing the form, and the command is read at once from
        // the field's new text.
        t.Row(0)->findChild<QLineEdit*>()->setText(typed);
        QCOMPARE(t.Command(), command);
        QCOMPARE(Argv(t.Command()), argv);
    }
};

QTEST_MAIN(TestParameterData)
#include "tst_parameterdata.moc"
