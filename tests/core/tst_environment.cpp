// The environment with the published parameters: what a template sees, and what a started program
// is given when not everything fits. Every case brings its own inherited variables; none changes
// the process environment, which Qt's threads read at the same time.

#include "core/CommandArguments.h"
#include "core/Environment.h"

#include <QTest>

namespace {

// "(undefined)" keeps a missing variable apart from a defined empty one, as in the EMPTY row.
QByteArray Value(const TEnvironment& environment, const char* name)
{
    const std::optional<std::string> value = environment.Variable(name);
    return value ? QByteArray::fromStdString(*value) : QByteArray("(undefined)");
}

// Takes each entry's text before its first '='; an entry without '=' is kept whole, because find
// gives npos. Joining with blanks in block order makes the comparisons check order as well as
// membership.
QByteArray Names(const std::vector<std::string>& block)
{
    QByteArrayList names;
    for (const std::string& entry : block)
        names << QByteArray::fromStdString(entry.substr(0, entry.find('=')));
    return names.join(' ');
}

// Counts each entry's bytes, its terminating NUL and one pointer slot. For example, "1=a" is 3 + 1
// + 8 = 12 with 8-byte pointers, which is the size the sizes comment lists.
size_t ExecSize(const std::vector<std::string>& block)
{
    size_t size = 0;
    for (const std::string& entry : block)
        size += entry.size() + 1 + sizeof(char*);
    return size;
}

} // namespace

class TestEnvironment : public QObject {
    Q_OBJECT

private slots:
    // The names are looked up in the environment built in variables(): three parameters "alpha",
    // "b c" and "d", plus inherited entries that include a duplicate and names that look like
    // parameters.
    void variables_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");

        QTest::newRow("plain variable is the parameter") << QByteArray("2") << QByteArray("b c");
        // A starred name covers its parameter and every later one, each in quotes followed by one
        // blank: "b c" and "d" give "\"b c\" \"d\" ".
        QTest::newRow("starred variable quotes the rest") << QByteArray("2*") << QByteArray("\"b c\" \"d\" ");
        QTest::newRow("first starred holds every parameter")
            << QByteArray("1*") << QByteArray("\"alpha\" \"b c\" \"d\" ");
        QTest::newRow("last starred holds the last alone") << QByteArray("3*") << QByteArray("\"d\" ");
        QTest::newRow("parameter replaces an inherited variable") << QByteArray("1") << QByteArray("alpha");
        // Only three parameters exist, so the inherited "4" is not replaced.
        QTest::newRow("inherited variable beyond the parameters keeps its value")
            << QByteArray("4") << QByteArray("inherited four");
        // A parameter's name has no leading zero, so "01" finds the inherited entry instead of
        // parameter 1.
        QTest::newRow("leading zero names no parameter") << QByteArray("01") << QByteArray("inherited zero one");
        QTest::newRow("zero names no parameter") << QByteArray("0*") << QByteArray("(undefined)");
        QTest::newRow("sign names no parameter") << QByteArray("+1") << QByteArray("(undefined)");
        QTest::newRow("two stars name no parameter") << QByteArray("1**") << QByteArray("(undefined)");
        // A number too large for any parameter count gives an undefined name rather than matching
        // a parameter.
        QTest::newRow("huge number names no parameter")
            << QByteArray("99999999999999999999999*") << QByteArray("(undefined)");
        QTest::newRow("inherited variable") << QByteArray("HOME") << QByteArray("/home/me");
        QTest::newRow("names are case-sensitive") << QByteArray("home") << QByteArray("(undefined)");
        // With two inherited entries of one name, the first one counts.
        QTest::newRow("first of two inherited entries counts") << QByteArray("TWICE") << QByteArray("first");
        QTest::newRow("inherited empty value") << QByteArray("EMPTY") << QByteArray("");
    }

    void variables()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        // The first list holds inherited entries in NAME=value form. The second holds the
        // parameters, numbered from 1.
        const TEnvironment environment({"1=inherited one", "4=inherited four", "01=inherited zero one", "HOME=/home/me",
                                        "TWICE=first", "TWICE=second", "EMPTY="},
                                       {"alpha", "b c", "d"});
        QCOMPARE(Value(environment, name), value);
    }

    // With eleven parameters, two-digit names work: "10*" covers parameters 10 and 11 only, and
    // "12" is past the count.
    void elevenParametersNameTwoDigits()
    {
        std::vector<std::string> parameters;
        for (int k = 1; k <= 11; ++k)
            parameters.push_back("p" + std::to_string(k));
        const TEnvironment environment({}, parameters);
        QCOMPARE(Value(environment, "10"), "p10");
        QCOMPARE(Value(environment, "10*"), "\"p10\" \"p11\" ");
        QCOMPARE(Value(environment, "11*"), "\"p11\" ");
        QCOMPARE(Value(environment, "12"), "(undefined)");
    }

    // Each parameter is quoted, an inner quote is doubled, one blank follows, and a backslash is
    // left untouched.
    void starredValueQuotesEachParameter_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QByteArray>("starred");

        QTest::newRow("plain parameter") << QByteArray("alpha") << QByteArray("\"alpha\" ");
        QTest::newRow("blank inside") << QByteArray("b c") << QByteArray("\"b c\" ");
        QTest::newRow("quote inside is doubled") << QByteArray("5\" disk") << QByteArray("\"5\"\" disk\" ");
        QTest::newRow("only a quote") << QByteArray("\"") << QByteArray("\"\"\"\" ");
        QTest::newRow("empty parameter") << QByteArray("") << QByteArray("\"\" ");
        // The parameter is a, a backslash and a quote. Only the quote is doubled, so the result is
        // a quote, a, backslash, two quotes, the closing quote and a blank.
        QTest::newRow("backslash stays single") << QByteArray("a\\\"") << QByteArray("\"a\\\"\"\" ");
    }

    void starredValueQuotesEachParameter()
    {
        QFETCH(QByteArray, parameter);
        QFETCH(QByteArray, starred);
        const TEnvironment environment({}, {parameter.toStdString()});
        QCOMPARE(Value(environment, "1"), parameter);
        QCOMPARE(Value(environment, "1*"), starred);
    }

    // Each row gives one parameter and the dir, name, stem and ext parts it must be split into.
    void fileNameParts_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QByteArray>("dir");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("stem");
        QTest::addColumn<QByteArray>("ext");

        auto row = [](const char* behaviour, const QByteArray& parameter, const char* dir, const QByteArray& name,
                      const QByteArray& stem, const char* ext) {
            QTest::newRow(behaviour) << parameter << QByteArray(dir) << name << stem << QByteArray(ext);
        };
        row("folder and one extension", "/photos/holiday.png", "/photos", "holiday.png", "holiday", ".png");
        row("no folder is the current one", "holiday.png", ".", "holiday.png", "holiday", ".png");
        // Only the last dot starts the extension, so "a.tar" stays the stem.
        row("several dots: only the last extension", "src/a.tar.gz", "src", "a.tar.gz", "a.tar", ".gz");
        row("no extension", "/usr/bin/make", "/usr/bin", "make", "make", "");
        // A dot that starts the name does not start an extension, so ".bashrc" is its own stem.
        row("dot-file has no extension", "/home/me/.bashrc", "/home/me", ".bashrc", ".bashrc", "");
        row("dot-file with an extension", ".config.old", ".", ".config.old", ".config", ".old");
        row("dot in a folder name is no extension", "v1.2/README", "v1.2", "README", "README", "");
        row("trailing dot is an empty extension", "a.", ".", "a.", "a", ".");
        row("dots alone name no extension", "..", ".", "..", "..", "");
        // The trailing slash is dropped first, so "2024" becomes the name and "/photos" the
        // folder.
        row("trailing slash names the folder itself", "/photos/2024/", "/photos", "2024", "2024", "");
        row("doubled slashes are one", "a//b.c", "a", "b.c", "b", ".c");
        row("file under the root", "/vmlinuz", "/", "vmlinuz", "vmlinuz", "");
        // "//" is the root: dir "/" with an empty name, stem and extension.
        row("the root has no name", "//", "/", "", "", "");
        // An empty parameter gets the current-folder dir "." like a bare name, with every other
        // part empty.
        row("empty parameter", "", ".", "", "", "");
        row("bytes that are not UTF-8 are kept", "\xff\xfe/\xe9t\xe9.\xfc", "\xff\xfe", "\xe9t\xe9.\xfc", "\xe9t\xe9",
            ".\xfc");
        row("blanks and quotes are kept", "my \"docs\"/a b.txt", "my \"docs\"", "a b.txt", "a b", ".txt");
    }

    void fileNameParts()
    {
        QFETCH(QByteArray, parameter);
        // The parameter under test is second, so the rows also check that parts are published
        // under its own number, "2:", and not the first one's.
        const TEnvironment environment({}, {"first", parameter.toStdString()});
        QTEST(Value(environment, "2:dir"), "dir");
        QTEST(Value(environment, "2:name"), "name");
        QTEST(Value(environment, "2:stem"), "stem");
        QTEST(Value(environment, "2:ext"), "ext");
    }

    // "N:path" puts the current folder and one slash before a relative parameter and resolves
    // nothing.
    void absolutePath_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QByteArray>("currentFolder");
        QTest::addColumn<QByteArray>("path");

        QTest::newRow("relative name under the current folder")
            << QByteArray("a b.png") << QByteArray("/w") << QByteArray("/w/a b.png");
        // The folder in front means a name starting with '-' no longer starts the path with '-'.
        QTest::newRow("a name like an option is no option then")
            << QByteArray("-rf.png") << QByteArray("/w") << QByteArray("/w/-rf.png");
        QTest::newRow("a name like a long option") << QByteArray("--checkpoint-action=exec=sh x") << QByteArray("/w")
                                                   << QByteArray("/w/--checkpoint-action=exec=sh x");
        QTest::newRow("absolute stays as it is") << QByteArray("/etc/x") << QByteArray("/w") << QByteArray("/etc/x");
        // A current folder that already ends in '/' gets no second slash, and "..", "." stay as
        // written.
        QTest::newRow("nothing resolved") << QByteArray("../a/./b") << QByteArray("/w/") << QByteArray("/w/../a/./b");
        QTest::newRow("~ is a name") << QByteArray("~/x") << QByteArray("/w") << QByteArray("/w/~/x");
        QTest::newRow("under the root") << QByteArray("x") << QByteArray("/") << QByteArray("/x");
        QTest::newRow("empty stays empty, never the current folder")
            << QByteArray("") << QByteArray("/w") << QByteArray("");
        // Without a current folder the prefix is "./", so the path still does not start with '-'.
        QTest::newRow("without a current folder: ./ in front")
            << QByteArray("-rf") << QByteArray() << QByteArray("./-rf");
        QTest::newRow("bytes that are not UTF-8 are kept")
            << QByteArray("\xe9t\xe9") << QByteArray("/m\xfc") << QByteArray("/m\xfc/\xe9t\xe9");
    }

    void absolutePath()
    {
        QFETCH(QByteArray, parameter);
        QFETCH(QByteArray, currentFolder);
        QFETCH(QByteArray, path);
        const TEnvironment environment({}, {"first", parameter.toStdString()}, "", currentFolder.toStdString());
        QCOMPARE(Value(environment, "2:path"), path);
        // The result of Lookup is dereferenced directly, so every row, including the empty one,
        // relies on "2:path" being found, and on it being flagged as data.
        QCOMPARE(environment.Lookup("2:path")->IsData, true);
    }

    // The environment has two parameters and inherited "1" and "1:name". The plain inherited name
    // is replaced, but an inherited part name is kept.
    void publishedNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");

        QTest::newRow("part of a parameter") << QByteArray("2:stem") << QByteArray("b");
        QTest::newRow("inherited part is never overwritten") << QByteArray("1:name") << QByteArray("inherited name");
        QTest::newRow("inherited plain variable is replaced") << QByteArray("1") << QByteArray("d/a.x");
        QTest::newRow("part beyond the parameters is not published")
            << QByteArray("3:dir") << QByteArray("(undefined)");
        QTest::newRow("unknown part") << QByteArray("1:base") << QByteArray("(undefined)");
        // Parts are published only for the plain lowercase names of existing parameters: no
        // starred base, no leading zero, no other case.
        QTest::newRow("part of a starred variable") << QByteArray("1*:dir") << QByteArray("(undefined)");
        QTest::newRow("part names are case-sensitive") << QByteArray("1:DIR") << QByteArray("(undefined)");
        QTest::newRow("part after a leading zero") << QByteArray("01:dir") << QByteArray("(undefined)");
        // CMDFORM_TEMPLATE is the path passed as the third argument, and CMDFORM_DIR is that
        // path's folder.
        QTest::newRow("template path") << QByteArray("CMDFORM_TEMPLATE") << QByteArray("/t/my forms/f.cmdform");
        QTest::newRow("template folder") << QByteArray("CMDFORM_DIR") << QByteArray("/t/my forms");
    }

    void publishedNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        const TEnvironment environment({"1=old", "1:name=inherited name"}, {"d/a.x", "b.y"}, "/t/my forms/f.cmdform");
        QCOMPARE(Value(environment, name), value);
    }

    // The inherited CMDFORM_DIR wins, while CMDFORM_TEMPLATE is still published. With a budget
    // that holds everything, the block lists the inherited entry first.
    void inheritedTemplateVariablesAreNeverOverwritten()
    {
        const TEnvironment environment({"CMDFORM_DIR=/elsewhere"}, {}, "/t/f.cmdform");
        QCOMPARE(Value(environment, "CMDFORM_DIR"), "/elsewhere");
        QCOMPARE(Value(environment, "CMDFORM_TEMPLATE"), "/t/f.cmdform");
        QCOMPARE(Names(environment.Block(1000, 1000)), "CMDFORM_DIR CMDFORM_TEMPLATE");
    }

    // Without a template path, neither template variable is defined.
    void withoutTemplatePathNoTemplateVariables()
    {
        const TEnvironment environment({}, {"a"});
        QCOMPARE(Value(environment, "CMDFORM_TEMPLATE"), "(undefined)");
        QCOMPARE(Value(environment, "CMDFORM_DIR"), "(undefined)");
    }

    // The starred value splits back into exactly its parameters, from its own number to the last,
    // even empty ones, quotes, backslash-quote pairs and shell characters.
    void starredValueSplitsBackIntoTheParameters()
    {
        const std::vector<std::string> parameters{"5\" disk", "", "a b", "\"", "x\"\"y", "\\\"", "$(id) `id`"};
        const TEnvironment environment({}, parameters);
        QCOMPARE(SplitArguments(*environment.Variable("1*")), parameters);
        QCOMPARE(SplitArguments(*environment.Variable("3*")),
                 std::vector<std::string>(parameters.begin() + 2, parameters.end()));
    }

    // Sizes as exec counts them (bytes, NUL, pointer): inherited HOME=/h 16, 2:ext=.kept 20;
    // 1=a 12, 1*="a" "bb" "c"  25, 1:dir=. 16, 1:name=a 17, 1:stem=a 17, 1:ext= 15, 1:path=/w/a 20,
    // 2=bb 13, 2*="bb" "c"  21, 2:dir=. 16, 2:name=bb 18, 2:stem=bb 18, 2:path=/w/bb 21,
    // 3=c 12, 3*="c"  16, 3:dir=. 16, 3:name=c 17, 3:stem=c 17, 3:ext= 15, 3:path=/w/c 20,
    // CMDFORM_TEMPLATE=/t/f 30, CMDFORM_DIR=/t 23; 431 in all, 188 without the parts.
    void blockLeavesOutWhatDoesNotFit_data()
    {
        // The budget is compared with the exec sizes in the comment above. The string limit
        // applies to each entry alone: "1*" is 16 bytes as a string and "CMDFORM_TEMPLATE=/t/f" is
        // 21.
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("stringLimit");
        QTest::addColumn<QByteArray>("names");

        const QByteArray parts1 = " 1:dir 1:name 1:stem 1:ext 1:path", parts2 = " 2:dir 2:name 2:stem 2:path",
                         parts3 = " 3:dir 3:name 3:stem 3:ext 3:path",
                         templateVariables = " CMDFORM_TEMPLATE CMDFORM_DIR";
        QTest::newRow("everything fits") << 431 << 1000
                                         << "HOME 2:ext 1 1*" + parts1 + " 2 2*" + parts2 + " 3 3*" + parts3
                                                + templateVariables;
        // 430 is one byte short of the total, so only "3:path" (20) goes, leaving 411.
        QTest::newRow("parts go first, the last parameter's first")
            << 430 << 1000
            << "HOME 2:ext 1 1*" + parts1 + " 2 2*" + parts2 + " 3 3* 3:dir 3:name 3:stem 3:ext" + templateVariables;
        // 411 is still over 410, so "3:ext" (15) goes too, leaving 396.
        QTest::newRow("parts go from the last one of a parameter")
            << 410 << 1000
            << "HOME 2:ext 1 1*" + parts1 + " 2 2*" + parts2 + " 3 3* 3:dir 3:name 3:stem" + templateVariables;
        // 188 holds the inherited 36, the six parameter entries' 99 and the template's 53 exactly,
        // once every part is gone.
        QTest::newRow("parts of every parameter go before the template's variables")
            << 188 << 1000 << "HOME 2:ext 1 1* 2 2* 3 3*" + templateVariables;
        // Dropping CMDFORM_DIR (23) leaves 165, which fits 187; the next row's 164 then forces
        // CMDFORM_TEMPLATE (30) out as well, leaving 135.
        QTest::newRow("then the template's folder")
            << 187 << 1000 << QByteArray("HOME 2:ext 1 1* 2 2* 3 3* CMDFORM_TEMPLATE");
        QTest::newRow("then the template's path") << 164 << 1000 << QByteArray("HOME 2:ext 1 1* 2 2* 3 3*");
        // 135 is over 134, so "2*" (21) goes, leaving 114; the next row's 113 drops "3*" (16),
        // leaving 98.
        QTest::newRow("longest starred goes next") << 134 << 1000 << QByteArray("HOME 2:ext 1 1* 2 3 3*");
        QTest::newRow("then the next starred but 1*") << 113 << 1000 << QByteArray("HOME 2:ext 1 1* 2 3");
        // 98 is over 97, so "1*" (25) goes, leaving 73; at 72, "3" (12) goes, leaving 61, and at
        // 60, "2" (13) goes, leaving 48.
        QTest::newRow("then 1*") << 97 << 1000 << QByteArray("HOME 2:ext 1 2 3");
        QTest::newRow("then plain ones from the last") << 72 << 1000 << QByteArray("HOME 2:ext 1 2");
        QTest::newRow("first parameter goes last") << 60 << 1000 << QByteArray("HOME 2:ext 1");
        // Even with no budget, the inherited 36 bytes stay, and only published entries are
        // dropped.
        QTest::newRow("inherited variables always stay") << 0 << 1000 << QByteArray("HOME 2:ext");
        // With a limit of 16, only the 16-byte "1*" entry and the 21-byte template path go; every
        // other entry is 14 bytes or less and stays, and all of them fit the budget.
        QTest::newRow("an entry over the string limit alone is left out")
            << 431 << 16 << "HOME 2:ext 1" + parts1 + " 2 2*" + parts2 + " 3 3*" + parts3 + " CMDFORM_DIR";
    }

    void blockLeavesOutWhatDoesNotFit()
    {
        QFETCH(int, budget);
        QFETCH(int, stringLimit);
        QFETCH(QByteArray, names);
        // The inherited "1" and "2*" are replaced, so never given out, even when the parameter's own is left out;
        // the inherited "2:ext" is never replaced, so it is given out instead of the published one.
        const TEnvironment environment({"1=old", "HOME=/h", "2*=old", "2:ext=.kept"}, {"a", "bb", "c"}, "/t/f", "/w");

        const std::vector<std::string> block = environment.Block(budget, stringLimit);
        QCOMPARE(Names(block), names);
        // Every given entry must match what Variable returns, so the inherited "2:ext=.kept"
        // agrees with lookup, and a replaced inherited entry such as "1=old" would fail the check.
        for (const std::string& entry : block) {
            const size_t equals = entry.find('=');
            QCOMPARE(environment.Variable(entry.substr(0, equals)), std::optional(entry.substr(equals + 1)));
        }
    }

    // 100000 parameters of 60 bytes are far more than 2 MiB can hold, so this checks that shedding
    // stays within the budget at scale.
    void blockOfManyParametersFitsItsBudget()
    {
        std::vector<std::string> parameters;
        for (int k = 1; k <= 100000; ++k)
            parameters.push_back(std::string(60, 'p'));
        const TEnvironment environment({"HOME=/h"}, parameters);
        const size_t budget = 2 * 1024 * 1024;

        const std::vector<std::string> block = environment.Block(budget, 128 * 1024);
        QVERIFY(ExecSize(block) <= budget);
        // A plain entry here costs 70 to 75 bytes: a name of one to five digits, '=', 60 bytes, a
        // NUL and an 8-byte pointer. A gap under 200 therefore leaves less than three entries
        // unused.
        QVERIFY(ExecSize(block) > budget - 200); // nothing left out that would still have fitted
        // The block starts with the inherited HOME and then keeps the parameters from the first in
        // order, while every starred name and part was dropped before any plain one.
        QCOMPARE(Names(block).left(14), QByteArray("HOME 1 2 3 4 5"));
        QVERIFY(!Names(block).contains('*'));
        QVERIFY(!Names(block).contains(':'));
    }
};

QTEST_APPLESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
