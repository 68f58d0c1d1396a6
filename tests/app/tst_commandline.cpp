// Options before the template file, and everything after it passed on untouched.

#include "app/CommandLine.h"

#include <QTest>

// Registers TAction with Qt's meta-type system, which QTest::addColumn and QFETCH need before they
// can carry the expected action through the data tables.
Q_DECLARE_METATYPE(TCommandLine::TAction)

namespace {

std::vector<std::string> Split(const QString& line)
{
    // Splitting at single spaces with empty parts skipped means doubled or leading blanks add no
    // empty argument, and the empty line of "no template" yields no argument at all; no test
    // argument can hold a space.
    std::vector<std::string> words;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

QString Join(const std::vector<std::string>& words)
{
    // Rejoins the parsed words with single spaces so each can be compared with a table string; an
    // empty vector gives "", which is how the tables say "none".
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list.join(' ');
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        // Args and Files are the expected word lists joined by spaces, as Join produces them;
        // Print and Check are the expected flags.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TCommandLine::TAction>("action");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("files");

        QTest::newRow("template and parameters") << "t.cmdform a b" << TCommandLine::ShowDialog << false << false
                                                 << "t.cmdform a b" << "";
        QTest::newRow("options after the template are parameters")
            << "t.cmdform -p --help -- -x" << TCommandLine::ShowDialog << false << false << "t.cmdform -p --help -- -x" << "";
        QTest::newRow("print") << "-p t a" << TCommandLine::ShowDialog << true << false << "t a" << "";
        // With --check the bare word lands in Files, not Args.
        QTest::newRow("long print and check") << "--print --check t" << TCommandLine::ShowDialog << true << true << "" << "t";
        QTest::newRow("double dash ends the options")
            << "-- -odd-name.tpl -p" << TCommandLine::ShowDialog << false << false << "-odd-name.tpl -p" << "";
        QTest::newRow("a lone dash is a file name") << "- x" << TCommandLine::ShowDialog << false << false << "- x" << "";
        QTest::newRow("help") << "-h" << TCommandLine::ShowHelp << false << false << "" << "";
        // Help outranks everything else, yet the template is still collected into Args.
        QTest::newRow("help wins over a template") << "--help t" << TCommandLine::ShowHelp << false << false << "t" << "";
        QTest::newRow("version") << "-V" << TCommandLine::ShowVersion << false << false << "" << "";
        QTest::newRow("long version") << "--version" << TCommandLine::ShowVersion << false << false << "" << "";
        // The unknown option stops the parse short of a template: Args stays empty.
        QTest::newRow("unknown option") << "-x t" << TCommandLine::UsageError << false << false << "" << "";
        QTest::newRow("no template") << "" << TCommandLine::MissingTemplate << false << false << "" << "";
        // The flags set before the missing template survive into the result, and the lone "--"
        // adds nothing.
        QTest::newRow("options without a template") << "-p --" << TCommandLine::MissingTemplate << true << false << "" << "";
        QTest::newRow("check without a template") << "--check" << TCommandLine::MissingTemplate << false << true << "" << "";
        QTest::newRow("check with only parameters") << "--check -- -- x" << TCommandLine::MissingTemplate << false << true << "-- x" << "";
        QTest::newRow("check takes every argument as a file")
            << "--check a b -x" << TCommandLine::ShowDialog << false << true << "" << "a b -x";
        // In check mode the words up to the first "--" after a file are files, and everything
        // after it goes to Args verbatim, options and further "--" included.
        QTest::newRow("check reads the arguments after -- as parameters")
            << "--check a b -- x -p --" << TCommandLine::ShowDialog << false << true << "x -p --" << "a b";
        QTest::newRow("check with a first -- ending the options")
            << "--check -- -a.cmdform -- x" << TCommandLine::ShowDialog << false << true << "x" << "-a.cmdform";
    }

    void parse()
    {
        QFETCH(QString, arguments);
        QFETCH(TCommandLine::TAction, action);
        QFETCH(bool, print);
        QFETCH(bool, check);
        QFETCH(QString, args);
        QFETCH(QString, files);
        const TCommandLine line = ParseCommandLine(Split(arguments));
        QCOMPARE(line.Action, action);
        QCOMPARE(line.Print, print);
        QCOMPARE(line.Check, check);
        QCOMPARE(Join(line.Args), args);
        QCOMPARE(Join(line.Files), files);
        // Error is set exactly for UsageError; every other action, MissingTemplate included,
        // leaves it empty.
        QCOMPARE(line.Error.empty(), action != TCommandLine::UsageError);
    }

    void keptValueOptions_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TCommandLine::TAction>("action");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("args");

        // Remember is only set when the option comes before the template; afterwards it is an
        // ordinary parameter.
        QTest::newRow("remember") << "--remember t a" << TCommandLine::ShowDialog << true << "t a";
        QTest::newRow("remember after the template is a parameter")
            << "t --remember" << TCommandLine::ShowDialog << false << "t --remember";
        // Forget takes every following word as a template to forget and reports them in Args.
        QTest::newRow("forget one template") << "--forget t" << TCommandLine::Forget << false << "t";
        QTest::newRow("forget several templates") << "--forget t u" << TCommandLine::Forget << false << "t u";
        QTest::newRow("forget needs a template") << "--forget" << TCommandLine::UsageError << false << "";
        QTest::newRow("forget everything") << "--forget-all" << TCommandLine::ForgetAll << false << "";
        // Even when forget-all is refused for having a template, the word still shows up in Args.
        QTest::newRow("forget everything takes no template")
            << "--forget-all t" << TCommandLine::UsageError << false << "t";
        QTest::newRow("help wins over forgetting") << "--help --forget t" << TCommandLine::ShowHelp << false << "t";
    }

    void keptValueOptions()
    {
        QFETCH(QString, arguments);
        QFETCH(TCommandLine::TAction, action);
        QFETCH(bool, remember);
        QFETCH(QString, args);
        const TCommandLine line = ParseCommandLine(Split(arguments));
        QCOMPARE(line.Action, action);
        QCOMPARE(line.Remember, remember);
        QCOMPARE(Join(line.Args), args);
        QCOMPARE(line.Error.empty(), action != TCommandLine::UsageError);
    }

    void showOutput_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TCommandLine::TAction>("action");
        QTest::addColumn<bool>("showOutput");
        // Short and long spellings set the same ShowOutput flag.
        QTest::newRow("short") << "-o t a" << TCommandLine::ShowDialog << true;
        QTest::newRow("long") << "--show-output t" << TCommandLine::ShowDialog << true;
        QTest::newRow("after the template it is a parameter") << "t -o" << TCommandLine::ShowDialog << false;
        // The conflict with print is caught in either order, and ShowOutput stays true in the
        // failed result.
        QTest::newRow("with print it is a usage error") << "-o --print t" << TCommandLine::UsageError << true;
        QTest::newRow("print first is a usage error too") << "-p --show-output t" << TCommandLine::UsageError << true;
        // Help outranks the print conflict.
        QTest::newRow("help still wins") << "--help -o -p" << TCommandLine::ShowHelp << true;
    }

    void showOutput()
    {
        QFETCH(QString, arguments);
        QFETCH(TCommandLine::TAction, action);
        QFETCH(bool, showOutput);
        const TCommandLine line = ParseCommandLine(Split(arguments));
        QCOMPARE(line.Action, action);
        QCOMPARE(line.ShowOutput, showOutput);
        // Only rows with a usage error check the message, and both orders expect the same one.
        if (action == TCommandLine::UsageError)
            QCOMPARE(line.Error, std::string("--show-output and --print cannot be used together"));
    }

    // The desktop entry's double-click says so; as a parameter it is only a parameter.
    void fromDesktop_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("fromDesktop");
        QTest::addColumn<QString>("args");
        QTest::newRow("before the template") << "--from-desktop t" << true << "t";
        // The other options given alongside it are consumed as options too, so only the template
        // reaches Args.
        QTest::newRow("with the other options of the desktop entry") << "--from-desktop -o t" << true << "t";
        QTest::newRow("after the template it is a parameter") << "t --from-desktop" << false << "t --from-desktop";
    }

    // Every row expects ShowDialog, so the desktop flag never changes the action; it only sets
    // FromDesktop and is dropped from Args when it comes before the template.
    void fromDesktop()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, fromDesktop);
        QFETCH(QString, args);
        const TCommandLine line = ParseCommandLine(Split(arguments));
        QCOMPARE(line.Action, TCommandLine::ShowDialog);
        QCOMPARE(line.FromDesktop, fromDesktop);
        QCOMPARE(Join(line.Args), args);
    }

    void unknownOptionIsNamed()
    {
        // The message quotes the unknown option exactly as given, long form included.
        QCOMPARE(ParseCommandLine({"--frobnicate", "t"}).Error, std::string("unknown option '--frobnicate'"));
    }
};

// No application object is created, so the parser is tested without a GUI; the moc include that
// follows supplies the code Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
