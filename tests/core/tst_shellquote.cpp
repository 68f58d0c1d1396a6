// The command line written for a POSIX shell: sh makes of it exactly the program and arguments
// the launcher would start, whatever bytes the values hold.

#include "ShellRun.h"

#include "core/CommandLauncher.h"
#include "core/ShellQuote.h"

#include <QTest>

class TestShellQuote : public QObject {
    Q_OBJECT

private slots:
    // Each is a command line in cmdform's own quoting, as the join writes it.
    void shellGivesTheVectorBack_data()
    {
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("plain words stay bare") << QByteArray("grep -rn -e foo -- src");
        // Inside a stretch a doubled quote stands for one quote character in the argument.
        QTest::newRow("doubled quotes inside a stretch") << QByteArray("ls \"Q&A \"\"draft\"\".md\"");
        QTest::newRow("single quotes") << QByteArray("echo \"it's\" 'quoted' \"'\"");
        QTest::newRow("dollar, backquote and backslash") << QByteArray("echo \"$HOME\" `id` \"a\\\\b\\\" \\n");
        QTest::newRow("history mark and glob") << QByteArray("echo !! \"!x\" * ?");
        QTest::newRow("leading dash, empty argument, tilde, hash") << QByteArray("printf -- -n \"\" ~ #x a=b");
        QTest::newRow("newline and tab inside a stretch") << QByteArray("echo \"two\nlines\" \"a\tb\"");
        QTest::newRow("bytes that are no UTF-8") << QByteArray("echo \"\xFF\xFE\" caf\xE9");
        QTest::newRow("program with a blank") << QByteArray("\"my tool\" x");
    }

    void shellGivesTheVectorBack()
    {
        QFETCH(QByteArray, command);
        // SplitCommand gives the program and arguments the launcher would start; ShellCommandLine
        // rewrites the same command for sh.
        const std::optional<TSplitCommand> split = SplitCommand(command.toStdString());
        QVERIFY(split);
        QByteArrayList words{QByteArray::fromStdString(split->Program)};
        for (const std::string& argument : split->Arguments)
            words << QByteArray::fromStdString(argument);
        const QByteArray line = QByteArray::fromStdString(ShellCommandLine(command.toStdString()));
        // The words printed by the shell must match the split words, both put into the form
        // Bracketed gives them.
        QCOMPARE(PrintedByShell(line), Bracketed(words));
    }

    void quoting_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("quoted");
        // Bytes of this set need no quoting and pass through bare.
        QTest::newRow("safe bytes are left bare")
            << QByteArray("a-b_c.d/e:f@g%h,i=j+k") << QByteArray("a-b_c.d/e:f@g%h,i=j+k");
        // An empty word becomes '' so the shell still sees one, empty argument.
        QTest::newRow("empty word") << QByteArray() << QByteArray("''");
        // The single quote closes the quoted part, is given backslash-escaped, and a new quoted
        // part opens: 'it'\''s'.
        QTest::newRow("single quote") << QByteArray("it's") << QByteArray("'it'\\''s'");
    }

    void quoting()
    {
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, quoted);
        QCOMPARE(QByteArray::fromStdString(ShellQuote(word.toStdString())), quoted);
    }

    // A command whose program part is an empty quoted stretch gives an empty line.
    void noProgramGivesNoLine() { QCOMPARE(ShellCommandLine("  \"\" x"), std::string()); }
};

QTEST_GUILESS_MAIN(TestShellQuote)
#include "tst_shellquote.moc"
