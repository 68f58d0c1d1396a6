// Splitting a command line into the program part and the parameter part that the launcher gets.

#include "core/CommandArguments.h"

#include <QTest>

class TestSplitCommandLine : public QObject {
    Q_OBJECT

private slots:
    void splits_data()
    {
        // Only the first blank or tab outside quotes separates; the program part keeps its quotes
        // and the parameters are the rest, as is.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("parameters");

        QTest::newRow("program and document")
            << QByteArray("notepad readme.txt") << QByteArray("notepad") << QByteArray("readme.txt");
        QTest::newRow("program alone") << QByteArray("notepad") << QByteArray("notepad") << QByteArray("");
        QTest::newRow("quoted program keeps its quotes")
            << QByteArray("\"my editor.exe\" notes.txt") << QByteArray("\"my editor.exe\"") << QByteArray("notes.txt");
        QTest::newRow("quoted program alone")
            << QByteArray("\"my editor.exe\"") << QByteArray("\"my editor.exe\"") << QByteArray("");
        QTest::newRow("tab separates") << QByteArray("cmd\t/c dir") << QByteArray("cmd") << QByteArray("/c dir");
        // Only the first of two blanks is used up, so the parameters begin with the second: " b".
        QTest::newRow("second blank stays in the parameters")
            << QByteArray("a  b") << QByteArray("a") << QByteArray(" b");
        // A leading blank separates at once, so the program part is empty and everything after it
        // is parameters.
        QTest::newRow("leading blank leaves the program empty")
            << QByteArray(" a") << QByteArray("") << QByteArray("a");
        QTest::newRow("trailing blank leaves the parameters empty")
            << QByteArray("a ") << QByteArray("a") << QByteArray("");
        QTest::newRow("empty command") << QByteArray("") << QByteArray("") << QByteArray("");
        // A quote never closed keeps the blank inside it, so the whole command is the program
        // part.
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("\"my editor.exe") << QByteArray("\"my editor.exe") << QByteArray("");
        QTest::newRow("quoted stretch inside a word")
            << QByteArray("x\"a b\"y z") << QByteArray("x\"a b\"y") << QByteArray("z");
        // The argument rule reads "a""b c" as the one name a"b c; the program part agrees.
        QTest::newRow("doubled quote inside quotes keeps the stretch open")
            << QByteArray("\"a\"\"b c\" d") << QByteArray("\"a\"\"b c\"") << QByteArray("d");
        QTest::newRow("quote after a closed stretch opens a new one")
            << QByteArray("\"a\"x\"b c\" d") << QByteArray("\"a\"x\"b c\"") << QByteArray("d");

        QTest::newRow("high byte before a blank")
            << QByteArray("\x81 \x82") << QByteArray("\x81") << QByteArray("\x82");
        QTest::newRow("high byte before a quote")
            << QByteArray("\x93\"a b\" c") << QByteArray("\x93\"a b\"") << QByteArray("c");
        QTest::newRow("high bytes inside quotes")
            << QByteArray("\"\xff \x80\"\xfe z") << QByteArray("\"\xff \x80\"\xfe") << QByteArray("z");
        QTest::newRow("high byte after a closing quote")
            << QByteArray("\"a\"\xe3 b") << QByteArray("\"a\"\xe3") << QByteArray("b");
    }

    void splits()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, parameters);
        // The program and parameter parts are compared byte for byte, quotes included.
        const TCommandParts parts = SplitCommandLine(command.toStdString());
        QCOMPARE(QByteArray::fromStdString(parts.Program), program);
        QCOMPARE(QByteArray::fromStdString(parts.Parameters), parameters);
    }
};

QTEST_APPLESS_MAIN(TestSplitCommandLine)
#include "tst_splitcommandline.moc"
