// Joining the command line: every value comes back from the argument rule as it was, whether it
// stands inside the template's double quotes or outside them, and never moves the quotes of the
// rest of the line.

#include "core/CommandArguments.h"
#include "core/CommandJoin.h"

#include <QTest>

namespace {

// Each piece starts with its kind: "T" template text, "D" text that came from a parameter,
// "S" a starred parameter list (its quotes are syntax, the rest data), "V" an input's value.
std::string Join(const QByteArrayList& pieces)
{
    TCommandJoin command;
    for (const QByteArray& piece : pieces) {
        const std::string text = piece.mid(1).toStdString();
        TDataMask data(text.size(), piece.startsWith('D'));
        if (piece.startsWith('S')) {
            for (size_t i = 0; i < text.size(); ++i)
                data[i] = text[i] != '"';
        }
        if (piece.startsWith('V'))
            command.AppendValue(text);
        else
            command.AppendLiteral(text, data);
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

// What a text outside any quotes becomes when nothing in it is syntax: its words.
QByteArrayList Words(const QByteArray& text)
{
    QByteArray spaced = text;
    spaced.replace('\t', ' ');
    QByteArrayList words = spaced.split(' ');
    words.removeAll(QByteArray());
    return words;
}

} // namespace

class TestCommandJoin : public QObject {
    Q_OBJECT

private slots:
    void valueComesBack_data()
    {
        QTest::addColumn<QByteArray>("value");

        QTest::newRow("plain") << QByteArray("a.txt");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("quote inside") << QByteArray("/tmp/a\"b");
        QTest::newRow("lone quote") << QByteArray("\"");
        QTest::newRow("two quotes") << QByteArray("\"\"");
        QTest::newRow("three quotes") << QByteArray("\"\"\"");
        QTest::newRow("quoted words") << QByteArray("\"a b\"");
        QTest::newRow("quotes at both ends") << QByteArray("\"x\"");
        QTest::newRow("quote before a blank") << QByteArray("say \"hi\" there");
        QTest::newRow("quote after a tab") << QByteArray("x\t\"y");
        QTest::newRow("leading and trailing blanks") << QByteArray(" \"lead trail\" ");
        QTest::newRow("blanks only") << QByteArray("  ");
        QTest::newRow("backslash before a quote") << QByteArray("a\\\"b");
        QTest::newRow("shell syntax") << QByteArray("$(id) ; \"`x`\" | *");
        QTest::newRow("high bytes beside quotes") << QByteArray("\x82\"\xa0\"");
    }

    // The one property the join is for: in a stretch the value is one argument, exactly; outside
    // one it is its words, its quotes as they are; glued to the template's stretches it joins
    // their arguments; and the template after it reads as it did.
    void valueComesBack()
    {
        QFETCH(QByteArray, value);
        const QByteArray v = "V" + value;

        QCOMPARE(Arguments(Join({"Tprog \"", v, "T\" \"end x\""})), (QByteArrayList{"prog", value, "end x"}));
        QCOMPARE(Arguments(Join({"Tprog ", v, "T \"end x\""})),
                 QByteArrayList{"prog"} + Words(value) + QByteArrayList{"end x"});
        QCOMPARE(Arguments(Join({"T\"a\"", v, "T\"b\" \"end x\""})),
                 Words("a" + value + "b") + QByteArrayList{"end x"});
        QCOMPARE(Arguments(Join({"T\"\"", v, "T \"end x\""})),
                 (value.startsWith(' ') || value.trimmed().isEmpty() ? QByteArrayList{""} : QByteArrayList{})
                     + Words(value) + QByteArrayList{"end x"});
        QCOMPARE(Arguments(Join({"T\"", v, v, "T\" ", v, v})), QByteArrayList{value + value} + Words(value + value));
    }

    void templateQuotesStayTheTemplates_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QByteArrayList>("arguments");

        QTest::newRow("doubled template quote inside its quotes is one quote")
            << QByteArrayList{"T\"a\"\"", "Vx\"y", "T\""} << QByteArrayList{"a\"x\"y"};
        QTest::newRow("template's empty argument stays")
            << QByteArrayList{"Tx \"\"", "V", "T y"} << QByteArrayList{"x", "", "y"};
        QTest::newRow("a parameter's quote is data in template text")
            << QByteArrayList{"Tprog ", "D/tmp/a\"b", "T \"", "Vx -rf /", "T\""}
            << QByteArrayList{"prog", "/tmp/a\"b", "x -rf /"};
        QTest::newRow("parameter's quote inside the template's quotes")
            << QByteArrayList{"Tsay \"", "D\"hi\".txt", "T\""} << QByteArrayList{"say", "\"hi\".txt"};
        QTest::newRow("starred parameters keep their own quoting")
            << QByteArrayList{"Tprog ", "S\"a b\" \"c\"\"d\" ", "Tend"} << QByteArrayList{"prog", "a b", "c\"d", "end"};
        QTest::newRow("a choice's quotes are the template's")
            << QByteArrayList{"Tcut -d ", "T\"|\"", "T -f1"} << QByteArrayList{"cut", "-d", "|", "-f1"};
        QTest::newRow("an empty value leaves two stretches one argument")
            << QByteArrayList{"T\"a\"", "V", "T\"b\""} << QByteArrayList{"ab"};
    }

    void templateQuotesStayTheTemplates()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArrayList, arguments);
        QCOMPARE(Arguments(Join(pieces)), arguments);
    }

    // What the two attacks once made of a line: a quote in a file name closed the
    // template's stretch and let the value after it split into "-rf" and "/".
    void writtenForm_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("value's quote inside quotes is doubled")
            << QByteArrayList{"T-e \"", "Vsay \"hi\"", "T\""} << QByteArray("-e \"say \"\"hi\"\"\"");
        QTest::newRow("value's quote outside quotes gets a stretch of its own")
            << QByteArrayList{"Tprog ", "D/tmp/a\"b", "T \"", "Vx -rf /", "T\""}
            << QByteArray("prog /tmp/a\"\"\"b\" \"x -rf /\"");
        QTest::newRow("stretch kept open instead of closed and opened again")
            << QByteArrayList{"T\"a\"", "V\"b", "T\"c\""} << QByteArray("\"a\"\"bc\"");
    }

    void writtenForm()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArray, command);
        QCOMPARE(QByteArray::fromStdString(Join(pieces)), command);
    }
};

QTEST_APPLESS_MAIN(TestCommandJoin)
#include "tst_commandjoin.moc"
