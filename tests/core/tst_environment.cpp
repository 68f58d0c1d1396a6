// The environment with the published parameters: what a template sees, and what a started program
// is given when not everything fits. Every case brings its own inherited variables; none changes
// the process environment, which Qt's threads read at the same time.

#include "core/CommandArguments.h"
#include "core/Environment.h"

#include <QTest>

namespace {

QByteArray Value(const TEnvironment& environment, const char* name)
{
    const std::optional<std::string> value = environment.Variable(name);
    return value ? QByteArray::fromStdString(*value) : QByteArray("(undefined)");
}

QByteArray Names(const std::vector<std::string>& block)
{
    QByteArrayList names;
    for (const std::string& entry : block)
        names << QByteArray::fromStdString(entry.substr(0, entry.find('=')));
    return names.join(' ');
}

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
    void variables_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");

        QTest::newRow("plain variable is the parameter") << QByteArray("2") << QByteArray("b c");
        QTest::newRow("starred variable quotes the rest") << QByteArray("2*") << QByteArray("\"b c\" \"d\" ");
        QTest::newRow("first starred holds every parameter")
            << QByteArray("1*") << QByteArray("\"alpha\" \"b c\" \"d\" ");
        QTest::newRow("last starred holds the last alone") << QByteArray("3*") << QByteArray("\"d\" ");
        QTest::newRow("parameter replaces an inherited variable") << QByteArray("1") << QByteArray("alpha");
        QTest::newRow("inherited variable beyond the parameters keeps its value")
            << QByteArray("4") << QByteArray("inherited four");
        QTest::newRow("leading zero names no parameter") << QByteArray("01") << QByteArray("inherited zero one");
        QTest::newRow("zero names no parameter") << QByteArray("0*") << QByteArray("(undefined)");
        QTest::newRow("sign names no parameter") << QByteArray("+1") << QByteArray("(undefined)");
        QTest::newRow("two stars name no parameter") << QByteArray("1**") << QByteArray("(undefined)");
        QTest::newRow("huge number names no parameter")
            << QByteArray("99999999999999999999999*") << QByteArray("(undefined)");
        QTest::newRow("inherited variable") << QByteArray("HOME") << QByteArray("/home/me");
        QTest::newRow("names are case-sensitive") << QByteArray("home") << QByteArray("(undefined)");
        QTest::newRow("first of two inherited entries counts") << QByteArray("TWICE") << QByteArray("first");
        QTest::newRow("inherited empty value") << QByteArray("EMPTY") << QByteArray("");
    }

    void variables()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        const TEnvironment environment({"1=inherited one", "4=inherited four", "01=inherited zero one", "HOME=/home/me",
                                        "TWICE=first", "TWICE=second", "EMPTY="},
                                       {"alpha", "b c", "d"});
        QCOMPARE(Value(environment, name), value);
    }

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

    void starredValueQuotesEachParameter_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QByteArray>("starred");

        QTest::newRow("plain parameter") << QByteArray("alpha") << QByteArray("\"alpha\" ");
        QTest::newRow("blank inside") << QByteArray("b c") << QByteArray("\"b c\" ");
        QTest::newRow("quote inside is doubled") << QByteArray("5\" disk") << QByteArray("\"5\"\" disk\" ");
        QTest::newRow("only a quote") << QByteArray("\"") << QByteArray("\"\"\"\" ");
        QTest::newRow("empty parameter") << QByteArray("") << QByteArray("\"\" ");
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

    void starredValueSplitsBackIntoTheParameters()
    {
        const std::vector<std::string> parameters{"5\" disk", "", "a b", "\"", "x\"\"y", "\\\"", "$(id) `id`"};
        const TEnvironment environment({}, parameters);
        QCOMPARE(SplitArguments(*environment.Variable("1*")), parameters);
        QCOMPARE(SplitArguments(*environment.Variable("3*")),
                 std::vector<std::string>(parameters.begin() + 2, parameters.end()));
    }

    // Sizes as exec counts them (bytes, NUL, pointer): HOME=/h 16, 1=a 12, 1*="a" "bb" "c"  25,
    // 2=bb 13, 2*="bb" "c"  21, 3=c 12, 3*="c"  16; 115 in all.
    void blockLeavesOutWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("stringLimit");
        QTest::addColumn<QByteArray>("names");

        QTest::newRow("everything fits") << 115 << 1000 << QByteArray("HOME 1 1* 2 2* 3 3*");
        QTest::newRow("longest starred goes first") << 114 << 1000 << QByteArray("HOME 1 1* 2 3 3*");
        QTest::newRow("then the next starred but 1*") << 93 << 1000 << QByteArray("HOME 1 1* 2 3");
        QTest::newRow("then 1*") << 77 << 1000 << QByteArray("HOME 1 2 3");
        QTest::newRow("then plain ones from the last") << 52 << 1000 << QByteArray("HOME 1 2");
        QTest::newRow("first parameter goes last") << 28 << 1000 << QByteArray("HOME 1");
        QTest::newRow("inherited variables always stay") << 0 << 1000 << QByteArray("HOME");
        QTest::newRow("an entry over the string limit alone is left out")
            << 115 << 16 << QByteArray("HOME 1 2 2* 3 3*");
    }

    void blockLeavesOutWhatDoesNotFit()
    {
        QFETCH(int, budget);
        QFETCH(int, stringLimit);
        QFETCH(QByteArray, names);
        // The inherited "1" and "2*" are replaced, so never given out, even when the parameter's own is left out.
        const TEnvironment environment({"1=old", "HOME=/h", "2*=old"}, {"a", "bb", "c"});

        const std::vector<std::string> block = environment.Block(budget, stringLimit);
        QCOMPARE(Names(block), names);
        for (const std::string& entry : block) {
            const size_t equals = entry.find('=');
            QCOMPARE(environment.Variable(entry.substr(0, equals)), std::optional(entry.substr(equals + 1)));
        }
    }

    void blockOfManyParametersFitsItsBudget()
    {
        std::vector<std::string> parameters;
        for (int k = 1; k <= 100000; ++k)
            parameters.push_back(std::string(60, 'p'));
        const TEnvironment environment({"HOME=/h"}, parameters);
        const size_t budget = 2 * 1024 * 1024;

        const std::vector<std::string> block = environment.Block(budget, 128 * 1024);
        QVERIFY(ExecSize(block) <= budget);
        QVERIFY(ExecSize(block) > budget - 200); // nothing left out that would still have fitted
        QCOMPARE(Names(block).left(14), QByteArray("HOME 1 2 3 4 5"));
        QVERIFY(!Names(block).contains('*'));
    }
};

QTEST_APPLESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
