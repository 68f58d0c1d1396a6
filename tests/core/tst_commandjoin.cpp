// Joining the command line: a value keeps its double quotes inside a quoted stretch of the
// template, and the arguments the command line then yields.

#include "core/CommandArguments.h"
#include "core/CommandJoin.h"

#include <QTest>

namespace {

// Each piece starts with its kind: "T" template text, "D" text that came from a parameter,
// "V" an input's value.
std::string Join(const QByteArrayList& pieces)
{
    TCommandJoin command;
    for (const QByteArray& piece : pieces) {
        const std::string text = piece.mid(1).toStdString();
        if (piece.startsWith('V'))
            command.AppendValue(text);
        else
            command.AppendLiteral(text, TDataMask(text.size(), piece.startsWith('D')));
    }
    return command.Text();
}

QByteArrayList Arguments(const std::string& command)
{
    QByteArrayList arguments;
    for (const std::string& argument : SplitArguments(command))
        arguments << QByteArray::fromStdString(argument);
    return arguments;
}

} // namespace

class TestCommandJoin : public QObject {
    Q_OBJECT

private slots:
    void joins_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArrayList>("arguments");

        QTest::newRow("typed quote inside quotes arrives as typed")
            << QByteArrayList{"T-e \"", "Vsay \"hi\" there", "T\""} << QByteArray("-e \"say \"\"hi\"\" there\"")
            << QByteArrayList{"-e", "say \"hi\" there"};
        QTest::newRow("typed quote outside quotes stays as it was")
            << QByteArrayList{"T-e ", "Vsay \"hi\" there"} << QByteArray("-e say \"hi\" there")
            << QByteArrayList{"-e", "say", "hi", "there"};
        QTest::newRow("quote of a parameter inside quotes arrives")
            << QByteArrayList{"T\"", "Dsay \"cheese\".jpg", "T\""} << QByteArray("\"say \"\"cheese\"\".jpg\"")
            << QByteArrayList{"say \"cheese\".jpg"};
        QTest::newRow("parameter outside quotes splits at blanks as before")
            << QByteArrayList{"Tls ", "Da b"} << QByteArray("ls a b") << QByteArrayList{"ls", "a", "b"};
        QTest::newRow("starred parameters stay their own arguments")
            << QByteArrayList{"Tprog ", "D\"a b\" \"c\"\"d\" "} << QByteArray("prog \"a b\" \"c\"\"d\" ")
            << QByteArrayList{"prog", "a b", "c\"d"};
        QTest::newRow("quote in a parameter never closes the stretch")
            << QByteArrayList{"T\"", "Da\" b", "T\" c"} << QByteArray("\"a\"\" b\" c")
            << QByteArrayList{"a\" b", "c"};
        QTest::newRow("doubled template quote keeps the stretch open")
            << QByteArrayList{"T\"a\"\"", "Vx\"y", "T\""} << QByteArray("\"a\"\"x\"\"y\"")
            << QByteArrayList{"a\"x\"y"};
        QTest::newRow("value after a closed stretch is outside")
            << QByteArrayList{"T\"a\" ", "Vb\"c"} << QByteArray("\"a\" b\"c") << QByteArrayList{"a", "bc"};
        QTest::newRow("empty value between quotes is an empty argument")
            << QByteArrayList{"Tx \"", "V", "T\" y"} << QByteArray("x \"\" y") << QByteArrayList{"x", "", "y"};
        QTest::newRow("value of nothing but a quote inside quotes")
            << QByteArrayList{"T\"", "V\"", "T\""} << QByteArray("\"\"\"\"") << QByteArrayList{"\""};
        QTest::newRow("each stretch doubles its own quotes")
            << QByteArrayList{"T\"", "D\"", "T\" \"", "V\"", "T\""} << QByteArray("\"\"\"\" \"\"\"\"")
            << QByteArrayList{"\"", "\""};
    }

    void joins()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArray, command);
        QFETCH(QByteArrayList, arguments);
        const std::string joined = Join(pieces);
        QCOMPARE(QByteArray::fromStdString(joined), command);
        QCOMPARE(Arguments(joined), arguments);
    }

    void dataAndTemplateBytesInOnePiece()
    {
        // One literal piece may hold both: the parameter's quote is doubled, the template's opens
        // and closes the stretch.
        TCommandJoin command;
        const std::string text = "\"a\"b\" c";
        command.AppendLiteral(text, TDataMask{false, false, true, false, false, false, false});
        QCOMPARE(QByteArray::fromStdString(command.Text()), QByteArray("\"a\"\"b\" c"));
        QCOMPARE(Arguments(command.Text()), (QByteArrayList{"a\"b", "c"}));
    }
};

QTEST_APPLESS_MAIN(TestCommandJoin)
#include "tst_commandjoin.moc"
