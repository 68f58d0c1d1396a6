// %NAME% expansion against a fixed set of variables.

#include "core/ExpandEnvironment.h"
#include "platform/ProcessEnvironment.h"

#include <QTest>

#include <map>

class TestExpandEnvironment : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a template with the text expected after expanding it against the fixed
    // variables in expand(); most rows check what must be left exactly as written.
    void expand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");

        QTest::newRow("text without percent stays") << "ls -l" << "ls -l";
        QTest::newRow("defined variable") << "grep %1% x" << "grep foo x";
        QTest::newRow("two references") << "%1%%2%" << "fooa b.txt";
        QTest::newRow("undefined reference stays") << "%nope%" << "%nope%";
        QTest::newRow("names are case-sensitive") << "%home% %HOME%" << "%home% /home/me";
        QTest::newRow("empty name stays") << "100%%" << "100%%";
        QTest::newRow("unclosed percent stays") << "50% off" << "50% off";
        // In "%undefined%1%", "%undefined%" names nothing, so its first percent stays as text, and
        // the percent that would have closed it opens "%1%", which becomes foo: "%undefinedfoo".
        QTest::newRow("closing percent may open the next reference") << "%undefined%1%" << "%undefinedfoo";
        // The value of pct is "%1%" and comes out as is, so expansion makes one pass and never
        // rescans inserted text.
        QTest::newRow("value with percent is not expanded again") << "%pct%" << "%1%";
        // Here "1*" is just one more key of the map, looked up by its full name.
        QTest::newRow("starred name") << "ls %1*%" << "ls \"foo\" \"a b.txt\" ";
        QTest::newRow("empty value removes the reference") << "[%empty%]" << "[]";
    }

    void expand()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        const std::map<std::string, std::string> variables = {
            {"1", "foo"},         {"2", "a b.txt"}, {"1*", "\"foo\" \"a b.txt\" "},
            {"HOME", "/home/me"}, {"pct", "%1%"},   {"empty", ""}};
        // A name missing from the map gives nullopt, which leaves the reference in place; "empty"
        // is defined with an empty value, so its reference is removed instead.
        auto lookup = [&](const std::string& name) -> std::optional<std::string> {
            auto it = variables.find(name);
            return it == variables.end() ? std::nullopt : std::optional(it->second);
        };
        QCOMPARE(QString::fromStdString(ExpandEnvironment(text.toStdString(), lookup)), expanded);
    }

    // Reads the real process environment through TLinuxProcessEnvironment instead of a map.
    void readsTheProcessEnvironment()
    {
        // CTest sets it for every test; nothing here writes the process environment.
        QVERIFY(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        const TLinuxProcessEnvironment process;
        const TVariableLookup lookup = [&](const std::string& name) { return process.GetEnvironmentVariable(name); };
        // The expected text is built from qgetenv, so the check holds whatever value the test
        // runner set.
        QCOMPARE(ExpandEnvironment("<%QT_QPA_PLATFORM%>", lookup),
                 "<" + qgetenv("QT_QPA_PLATFORM").toStdString() + ">");
    }
};

QTEST_APPLESS_MAIN(TestExpandEnvironment)
#include "tst_expandenvironment.moc"
