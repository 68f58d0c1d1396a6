// Options before the template file, and everything after it passed on untouched.

#include "app/Options.h"

#include <QTest>

// Registers TOptions::TAction as a metatype so that QTest data columns can hold it;
// addColumn<TOptions::TAction> and QFETCH of that type both depend on this declaration.
Q_DECLARE_METATYPE(TOptions::TAction)

namespace {

// Turns a test line into argv-like words by splitting on spaces and dropping empty pieces. For
// example, "--check  -- x" gives three words and "" gives an empty vector. Because the split is on
// spaces, no row can pass a word that contains a space.
std::vector<std::string> Split(const QString& line)
{
    std::vector<std::string> words;
    for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    return words;
}

// Joins the words with one space so that a vector can be compared to a plain string. An empty
// vector and a vector holding one empty string both give "", so the tests cannot tell those two
// cases apart.
QString Join(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words)
        list << QString::fromStdString(word);
    return list.join(' ');
}

} // namespace

// Data-driven tests of ParseOptions. QtTest runs each slot once per row of its matching _data
// slot, and every QFETCH must name a column with exactly the declared type.
class TestParseOptions : public QObject {
    Q_OBJECT

private slots:
    // arguments is the whole command line as one string, and args and files are the expected Args
    // and Files joined by spaces. The rows show that the first word not taken as an option is the
    // template; that word and everything after it go to Args unchanged, unless --check is given.
    void parse_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TOptions::TAction>("action");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("files");

        QTest::newRow("template and parameters")
            << "t.cmdform a b" << TOptions::ShowDialog << false << false << "t.cmdform a b" << "";
        QTest::newRow("options after the template are parameters")
            << "t.cmdform -p --help -- -x" << TOptions::ShowDialog << false << false << "t.cmdform -p --help -- -x"
            << "";
        QTest::newRow("print") << "-p t a" << TOptions::ShowDialog << true << false << "t a" << "";
        QTest::newRow("long print and check")
            << "--print --check t" << TOptions::ShowDialog << true << true << "" << "t";
        // The first "--" is consumed and does not appear in Args. That is how a template whose
        // name starts with a dash ("-odd-name.tpl") is passed; the "-p" after it is then a
        // parameter.
        QTest::newRow("double dash ends the options")
            << "-- -odd-name.tpl -p" << TOptions::ShowDialog << false << false << "-odd-name.tpl -p" << "";
        // A single "-" is not read as an option, so it becomes the template and "x" becomes a
        // parameter.
        QTest::newRow("a lone dash is a file name") << "- x" << TOptions::ShowDialog << false << false << "- x" << "";
        QTest::newRow("help") << "-h" << TOptions::ShowHelp << false << false << "" << "";
        // Even when help is chosen, Args is still filled, here with "t".
        QTest::newRow("help wins over a template") << "--help t" << TOptions::ShowHelp << false << false << "t" << "";
        QTest::newRow("version") << "-V" << TOptions::ShowVersion << false << false << "" << "";
        QTest::newRow("long version") << "--version" << TOptions::ShowVersion << false << false << "" << "";
        // After an unknown option, Args stays empty, so the "t" that follows is not collected.
        QTest::newRow("unknown option") << "-x t" << TOptions::UsageError << false << false << "" << "";
        QTest::newRow("no template") << "" << TOptions::MissingTemplate << false << false << "" << "";
        // Print is still set by "-p" even though the action ends as MissingTemplate; the trailing
        // "--" adds nothing to Args.
        QTest::newRow("options without a template")
            << "-p --" << TOptions::MissingTemplate << true << false << "" << "";
        QTest::newRow("check without a template")
            << "--check" << TOptions::MissingTemplate << false << true << "" << "";
        // Traced: the first "--" ends the options. With --check, the next "--" switches from files
        // to parameters before any file is seen, so no template is found and Args is "-- x".
        QTest::newRow("check with only parameters")
            << "--check -- -- x" << TOptions::MissingTemplate << false << true << "-- x" << "";
        // With --check, every word after the options is a file until a "--", including "-x", which
        // would otherwise be an unknown option.
        QTest::newRow("check takes every argument as a file")
            << "--check a b -x" << TOptions::ShowDialog << false << true << "" << "a b -x";
        QTest::newRow("check reads the arguments after -- as parameters")
            << "--check a b -- x -p --" << TOptions::ShowDialog << false << true << "x -p --" << "a b";
        // The first "--" lets the dash-named "-a.cmdform" be read as a file, and the second "--"
        // starts the parameters, which gives Files "-a.cmdform" and Args "x".
        QTest::newRow("check with a first -- ending the options")
            << "--check -- -a.cmdform -- x" << TOptions::ShowDialog << false << true << "x" << "-a.cmdform";
    }

    // Runs one row: the raw line is split, parsed, and each field is checked against its column.
    void parse()
    {
        QFETCH(QString, arguments);
        QFETCH(TOptions::TAction, action);
        QFETCH(bool, print);
        QFETCH(bool, check);
        QFETCH(QString, args);
        QFETCH(QString, files);
        const TOptions options = ParseOptions(Split(arguments));
        QCOMPARE(options.Action, action);
        QCOMPARE(options.Print, print);
        QCOMPARE(options.Check, check);
        QCOMPARE(Join(options.Args), args);
        QCOMPARE(Join(options.Files), files);
        // Ties Error to the action in every row: Error is empty exactly when the action is not
        // UsageError.
        QCOMPARE(options.Error.empty(), action != TOptions::UsageError);
    }

    // --remember is an option only before the template. --forget takes one or more templates into
    // Args and needs at least one. --forget-all takes none.
    void rememberingOptions_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TOptions::TAction>("action");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("args");

        QTest::newRow("remember") << "--remember t a" << TOptions::ShowDialog << true << "t a";
        QTest::newRow("remember after the template is a parameter")
            << "t --remember" << TOptions::ShowDialog << false << "t --remember";
        QTest::newRow("forget one template") << "--forget t" << TOptions::Forget << false << "t";
        QTest::newRow("forget several templates") << "--forget t u" << TOptions::Forget << false << "t u";
        QTest::newRow("forget needs a template") << "--forget" << TOptions::UsageError << false << "";
        QTest::newRow("forget everything") << "--forget-all" << TOptions::ForgetAll << false << "";
        // The stray template is still kept in Args even though the action is UsageError.
        QTest::newRow("forget everything takes no template")
            << "--forget-all t" << TOptions::UsageError << false << "t";
        // Help outranks --forget; Args still holds "t", and Remember stays false.
        QTest::newRow("help wins over forgetting") << "--help --forget t" << TOptions::ShowHelp << false << "t";
    }

    // Same shape as parse, but it checks Remember instead of Print and Check.
    void rememberingOptions()
    {
        QFETCH(QString, arguments);
        QFETCH(TOptions::TAction, action);
        QFETCH(bool, remember);
        QFETCH(QString, args);
        const TOptions options = ParseOptions(Split(arguments));
        QCOMPARE(options.Action, action);
        QCOMPARE(options.Remember, remember);
        QCOMPARE(Join(options.Args), args);
        QCOMPARE(options.Error.empty(), action != TOptions::UsageError);
    }

    // -o, -e and --no-output say what OK does, the last of them counts; without one the
    // settings say. Watching a command and only printing it ask for two things.
    void outputOptions_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TOptions::TAction>("action");
        QTest::addColumn<QString>("output"); // "", "never", "errors", "always"
        QTest::addColumn<QString>("error");
        QTest::newRow("none: the settings say") << "t a" << TOptions::ShowDialog << "" << "";
        QTest::newRow("-o") << "-o t a" << TOptions::ShowDialog << "always" << "";
        QTest::newRow("--show-output") << "--show-output t" << TOptions::ShowDialog << "always" << "";
        QTest::newRow("-e") << "-e t" << TOptions::ShowDialog << "errors" << "";
        QTest::newRow("--show-errors") << "--show-errors t" << TOptions::ShowDialog << "errors" << "";
        QTest::newRow("--no-output") << "--no-output t" << TOptions::ShowDialog << "never" << "";
        // Traced: "-o" sets Always, "--no-output" replaces it with Never, and "-e" replaces that
        // with Errors, so the stored mode is "errors".
        QTest::newRow("the last counts") << "-o --no-output -e t" << TOptions::ShowDialog << "errors" << "";
        QTest::newRow("after the template it is a parameter") << "t -o -e" << TOptions::ShowDialog << "" << "";
        // The conflict is reported whichever of --print and -o comes first, as the next row shows.
        // The message names the long form of the output option.
        QTest::newRow("-o with print is a usage error") << "-o --print t" << TOptions::UsageError << "always"
                                                        << "--show-output and --print cannot be used together";
        QTest::newRow("print first is a usage error too") << "-p --show-output t" << TOptions::UsageError << "always"
                                                          << "--show-output and --print cannot be used together";
        // "--print=shell" counts as print, and the message then names --show-errors.
        QTest::newRow("-e with print is a usage error") << "-e --print=shell t" << TOptions::UsageError << "errors"
                                                        << "--show-errors and --print cannot be used together";
        // Never does not conflict with print, so the action stays ShowDialog and Error stays
        // empty.
        QTest::newRow("--no-output with print runs nothing either")
            << "--no-output -p t" << TOptions::ShowDialog << "never" << "";
        // With --help, -o is still stored as Always and the print conflict produces no error.
        QTest::newRow("help still wins") << "--help -o -p" << TOptions::ShowHelp << "always" << "";
    }

    // An empty output column means Output must have no value. Otherwise the name is mapped to its
    // TOutputMode and compared.
    void outputOptions()
    {
        QFETCH(QString, arguments);
        QFETCH(TOptions::TAction, action);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const TOptions options = ParseOptions(Split(arguments));
        QCOMPARE(options.Action, action);
        const QMap<QString, TOutputMode> modes{
            {"never", TOutputMode::Never}, {"errors", TOutputMode::Errors}, {"always", TOutputMode::Always}};
        QCOMPARE(options.Output.has_value(), !output.isEmpty());
        if (options.Output)
            QCOMPARE(*options.Output, modes.value(output));
        // The error text is compared exactly, so changing any message wording means changing these
        // rows.
        QCOMPARE(QString::fromStdString(options.Error), error);
    }

    // The desktop entry's double-click says so; as a parameter it is only a parameter.
    void fromDesktop_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("fromDesktop");
        QTest::addColumn<QString>("args");
        // The flag is read before the template and removed; only "t" stays in Args.
        QTest::newRow("before the template") << "--from-desktop t" << true << "t";
        // The flag combines with the other options given before the template; here -o is taken as
        // an option as well.
        QTest::newRow("with the other options of the desktop entry") << "--from-desktop -o t" << true << "t";
        QTest::newRow("after the template it is a parameter") << "t --from-desktop" << false << "t --from-desktop";
    }

    // Every row expects ShowDialog, so --from-desktop never changes the action by itself.
    void fromDesktop()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, fromDesktop);
        QFETCH(QString, args);
        const TOptions options = ParseOptions(Split(arguments));
        QCOMPARE(options.Action, TOptions::ShowDialog);
        QCOMPARE(options.FromDesktop, fromDesktop);
        QCOMPARE(Join(options.Args), args);
    }

    // --each runs once per parameter: it needs one, and --jobs says how many go at once.
    void each_data()
    {
        // jobs defaults to 1 when --jobs is absent. note is a non-fatal message stored in Note,
        // separate from Error.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TOptions::TAction>("action");
        QTest::addColumn<bool>("each");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("note");
        QTest::newRow("each with files") << "--each t a b" << TOptions::ShowDialog << true << 1 << "t a b" << ""
                                         << "";
        QTest::newRow("jobs as a separate word")
            << "--each --jobs 4 t a" << TOptions::ShowDialog << true << 4 << "t a" << "" << "";
        QTest::newRow("jobs with =") << "--jobs=2 --each t a" << TOptions::ShowDialog << true << 2 << "t a" << ""
                                     << "";
        // 0 is accepted and stored as 0; Note stays empty.
        QTest::newRow("jobs 0 is one per processor")
            << "--each --jobs 0 t a" << TOptions::ShowDialog << true << 0 << "t a" << "" << "";
        // "0007" is read as the number 7 rather than rejected.
        QTest::newRow("leading zeros are the same number")
            << "--each --jobs 0007 t a" << TOptions::ShowDialog << true << 7 << "t a" << "" << "";
        QTest::newRow("jobs at the cap") << "--each --jobs 128 t a" << TOptions::ShowDialog << true << 128 << "t a"
                                         << "" << "";
        // Traced: 129 is above the cap of 128, so Jobs becomes 128 and Note quotes the given text.
        // Error stays empty and the action stays ShowDialog.
        QTest::newRow("jobs above the cap is the cap, said")
            << "--each --jobs 129 t a" << TOptions::ShowDialog << true << 128 << "t a" << ""
            << "--jobs 129 is more than 128: 128 runs go at once";
        // A value that cannot fit in an int is not a usage error. It is clamped to 128 like 129,
        // and the note quotes the original digits.
        QTest::newRow("a number too long for an int is the cap too")
            << "--each --jobs 99999999999999999999 t a" << TOptions::ShowDialog << true << 128 << "t a" << ""
            << "--jobs 99999999999999999999 is more than 128: 128 runs go at once";
        QTest::newRow("each after the template is a parameter")
            << "t --each" << TOptions::ShowDialog << false << 1 << "t --each" << "" << "";
        // With --check, "t" is a file and only the words after "--" are parameters, so Args is "a
        // b" and --each has its parameters.
        QTest::newRow("check with each and parameters")
            << "--check --each t -- a b" << TOptions::ShowDialog << true << 1 << "a b" << "" << "";
        // Without --check, the words after the template are the runs. "t" alone leaves none, so
        // the action is UsageError while Each and Args are still filled.
        QTest::newRow("each without a file") << "--each t" << TOptions::UsageError << true << 1 << "t"
                                             << "--each needs at least one file after the template, one run each" << "";
        QTest::newRow("check each without parameters")
            << "--check --each t" << TOptions::UsageError << true << 1 << ""
            << "--check --each needs the parameters after \"--\", one run each" << "";
        // The --jobs value is still stored as 2 even though the action is UsageError.
        QTest::newRow("jobs without each") << "--jobs 2 t a" << TOptions::UsageError << false << 2 << "t a"
                                           << "--jobs works with --each only" << "";
        // For a bad --jobs value, Jobs keeps its default of 1 and Args stays empty. The message
        // quotes the rejected text.
        QTest::newRow("jobs that is no number")
            << "--each --jobs x t a" << TOptions::UsageError << true << 1 << ""
            << "--jobs needs the number of runs to go at once (0: one per processor), not 'x'" << "";
        QTest::newRow("negative jobs") << "--each --jobs=-1 t a" << TOptions::UsageError << true << 1 << ""
                                       << "--jobs needs the number of runs to go at once (0: one per processor), "
                                          "not '-1'"
                                       << "";
        // --jobs takes the next word as its value even when that word is meant as the template, so
        // "t" is rejected as a number.
        QTest::newRow("jobs takes the template as its number")
            << "--each --jobs t a" << TOptions::UsageError << true << 1 << ""
            << "--jobs needs the number of runs to go at once (0: one per processor), not 't'" << "";
        // When --jobs is the last word, the message is shorter and has no "(0: ...)" part and no
        // quoted value.
        QTest::newRow("jobs at the end") << "--each --jobs" << TOptions::UsageError << true << 1 << ""
                                         << "--jobs needs the number of runs to go at once" << "";
        // "--jobs=" counts as a given but empty value, so the message quotes '' instead of using
        // the missing-value text.
        QTest::newRow("empty jobs") << "--each --jobs= t a" << TOptions::UsageError << true << 1 << ""
                                    << "--jobs needs the number of runs to go at once (0: one per processor), not ''"
                                    << "";
        // Help outranks the --jobs-without---each rule: Jobs is stored as 3 and no error is set.
        QTest::newRow("help still wins") << "--help --jobs 3" << TOptions::ShowHelp << false << 3 << "" << "" << "";
    }

    // Error is compared first, so a row whose parse fails reports the message before any field
    // mismatch.
    void each()
    {
        QFETCH(QString, arguments);
        QFETCH(TOptions::TAction, action);
        QFETCH(bool, each);
        QFETCH(int, jobs);
        QFETCH(QString, args);
        QFETCH(QString, error);
        QFETCH(QString, note);
        const TOptions options = ParseOptions(Split(arguments));
        QCOMPARE(QString::fromStdString(options.Error), error);
        QCOMPARE(options.Action, action);
        QCOMPARE(options.Each, each);
        QCOMPARE(options.Jobs, jobs);
        QCOMPARE(Join(options.Args), args);
        QCOMPARE(QString::fromStdString(options.Note), note);
    }

    // Passes a brace-initialized vector straight to ParseOptions, without Split. The message
    // quotes the unknown option in single quotes.
    void unknownOptionIsNamed()
    {
        QCOMPARE(ParseOptions({"--frobnicate", "t"}).Error, std::string("unknown option '--frobnicate'"));
    }

    // The file managers' actions: what each option stores, and the usage errors (status 2).
    void actionOptions_data()
    {
        // stored packs TActionOptions into one string: Target, Name, Managers, Patterns and Types,
        // then Folders, Force and Link as three digits.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<TOptions::TAction>("action");
        QTest::addColumn<QString>("stored"); // target|name|managers|patterns|types|folders force link
        QTest::addColumn<QString>("error");
        // Traced: --folders, --force and --link give "111". The -e and --each options are accepted
        // together with --install-action.
        QTest::newRow("every option") << "--install-action t --name N --for thunar,nemo --files *.jpg,*.png "
                                         "--mime image/* --folders --force --link -e --each"
                                      << TOptions::InstallAction << "t|N|thunar nemo|*.jpg *.png|image/*|111" << "";
        // Each option's value can follow "=" instead of being the next word. Fields that are not
        // given stay empty and the flags stay "000".
        QTest::newRow("values after =") << "--install-action=t --for=dolphin --name=N" << TOptions::InstallAction
                                        << "t|N|dolphin|||000" << "";
        // Options that come before --install-action are kept too, so "caja" is stored as the
        // manager.
        QTest::newRow("options before it count too")
            << "--for caja --install-action t" << TOptions::InstallAction << "t||caja|||000" << "";
        QTest::newRow("list the actions") << "--list-actions" << TOptions::ListActions << "|||||000" << "";
        QTest::newRow("list the templates") << "--list" << TOptions::ListTemplates << "|||||000" << "";
        QTest::newRow("uninstall") << "--uninstall-action N" << TOptions::UninstallAction << "N|||||000" << "";
        // Help outranks install, but Target still holds "t".
        QTest::newRow("help wins") << "--help --install-action t" << TOptions::ShowHelp << "t|||||000" << "";
        QTest::newRow("no template") << "--install-action" << TOptions::UsageError << "|||||000"
                                     << "--install-action needs a value";
        // The unknown name is still stored in Managers next to the known one. The message lists
        // the names that are accepted.
        QTest::newRow("unknown manager") << "--install-action t --for thunar,finder" << TOptions::UsageError
                                         << "t||thunar finder|||000"
                                         << "--for knows no file manager 'finder' (it knows nautilus, nemo, caja, "
                                            "thunar, dolphin, pcmanfm-qt)";
        // "--for=," splits into no names, so Managers is empty and the "separated by commas"
        // message is used.
        QTest::newRow("an empty list") << "--install-action t --for=," << TOptions::UsageError << "t|||||000"
                                       << "--for needs the file managers, separated by commas";
        QTest::newRow("shaping without installing") << "--name N t" << TOptions::UsageError << "|N||||000"
                                                    << "--name works with --install-action only";
        // The flag is stored ("100") even though it is rejected without --install-action.
        QTest::newRow("a flag without installing") << "--folders t" << TOptions::UsageError << "|||||100"
                                                   << "--folders works with --install-action only";
        // --install-action takes exactly one target; any further word is an unexpected argument.
        QTest::newRow("more after the template") << "--install-action t u" << TOptions::UsageError << "t|||||000"
                                                 << "unexpected argument 'u'";
        QTest::newRow("an argument to the list") << "--list-actions x" << TOptions::UsageError << "|||||000"
                                                 << "unexpected argument 'x'";
    }

    // Each bool is formatted as 1 or 0 to build the flag digits. Name.value_or("") makes an unset
    // Name and an empty one look the same.
    void actionOptions()
    {
        QFETCH(QString, arguments);
        QFETCH(TOptions::TAction, action);
        QFETCH(QString, stored);
        QFETCH(QString, error);
        const TOptions options = ParseOptions(Split(arguments));
        QCOMPARE(QString::fromStdString(options.Error), error);
        QCOMPARE(options.Action, action);
        const TActionOptions& actions = options.Actions;
        const QString flags = QString("%1%2%3").arg(actions.Folders).arg(actions.Force).arg(actions.Link);
        QCOMPARE(QStringList({QString::fromStdString(actions.Target), QString::fromStdString(actions.Name.value_or("")),
                              Join(actions.Managers), Join(actions.Patterns), Join(actions.Types), flags})
                     .join('|'),
                 stored);
    }
};

// Builds main without creating an application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestParseOptions)
#include "tst_parseoptions.moc"
