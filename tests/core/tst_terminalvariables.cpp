// What a program on the output window's terminal is told beyond its inherited variables: the
// terminal's type always, pagers that do not wait unless the user chose one.

#include "core/TerminalVariables.h"

#include <QTest>

#include <algorithm>

using TEntries = std::vector<std::string>;
// Registers std::vector<std::string> with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(TEntries)

class TestTerminalVariables : public QObject {
    Q_OBJECT

private slots:
    void setsTheTerminalAndKeepsTheUsersPagers_data()
    {
        QTest::addColumn<TEntries>("inherited");
        QTest::addColumn<TEntries>("given");
        const TEntries defaults{"TERM=xterm-256color", "PAGER=cat", "GIT_PAGER=cat", "SYSTEMD_PAGER="};
        QTest::newRow("nothing set") << TEntries{
            "HOME=/h"} << TEntries{"HOME=/h", "TERM=xterm-256color", "PAGER=cat", "GIT_PAGER=cat", "SYSTEMD_PAGER="};
        // An inherited TERM is dropped and the new one is appended after the entries kept, which
        // stay in their order.
        QTest::newRow("the terminal cmdform was started from is not this one")
            << TEntries{"TERM=linux", "TERMINFO=/t"}
            << TEntries{"TERMINFO=/t", "TERM=xterm-256color", "PAGER=cat", "GIT_PAGER=cat", "SYSTEMD_PAGER="};
        QTest::newRow("the user's pagers stay, even an empty one")
            << TEntries{"PAGER=less -R", "GIT_PAGER=", "SYSTEMD_PAGER=most"}
            << TEntries{"PAGER=less -R", "GIT_PAGER=", "SYSTEMD_PAGER=most", "TERM=xterm-256color"};
        // Names are matched whole, up to the "=": PAGERS and TERMX are kept, and the defaults are
        // still added.
        QTest::newRow("a name that only begins like one is another")
            << TEntries{"PAGERS=x", "TERMX=y"}
            << TEntries{"PAGERS=x", "TERMX=y", "TERM=xterm-256color", "PAGER=cat", "GIT_PAGER=cat", "SYSTEMD_PAGER="};
    }

    void setsTheTerminalAndKeepsTheUsersPagers()
    {
        QFETCH(TEntries, inherited);
        QFETCH(TEntries, given);
        const TEntries block = WithTerminalVariables(inherited);
        QCOMPARE(block, given);
        // Counts what the block gains over the inherited entries: each new entry's characters, its
        // terminating NUL and one pointer for the array. For example, "TERM=xterm-256color" is 19
        // + 1 + 8 = 28 bytes where pointers are 8 bytes, and TerminalVariablesSize must be at
        // least the total.
        size_t added = 0;
        for (const std::string& entry : block) {
            if (std::find(inherited.begin(), inherited.end(), entry) == inherited.end())
                added += entry.size() + 1 + sizeof(char*);
        }
        QVERIFY(added <= TerminalVariablesSize());
    }
};

QTEST_MAIN(TestTerminalVariables)
#include "tst_terminalvariables.moc"
