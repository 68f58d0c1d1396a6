// The rule that turns a program or parameter part into arguments, each argument shown in brackets.

#include "core/CommandArguments.h"

#include <QTest>

namespace {

// Wraps each argument in brackets and joins them, so argument boundaries and empty arguments stay
// visible: {"a", ""} gives "[a][]", and no arguments give an empty array.
QByteArray Bracketed(const std::vector<std::string>& arguments)
{
    QByteArray out;
    for (const std::string& argument : arguments)
        out += "[" + QByteArray::fromStdString(argument) + "]";
    return out;
}

} // namespace

class TestCommandArguments : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a command text with the arguments it must split into: blanks and tabs
    // separate, double quotes group, and every other byte, including backslash and line feed, is
    // kept as it is.
    void splits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("arguments");

        QTest::newRow("empty text has no argument") << QByteArray("") << QByteArray("");
        QTest::newRow("only blanks have no argument") << QByteArray(" \t ") << QByteArray("");
        QTest::newRow("blank separates") << QByteArray("a b") << QByteArray("[a][b]");
        QTest::newRow("tab separates") << QByteArray("a\tb") << QByteArray("[a][b]");
        QTest::newRow("run of blanks and tabs is one separator") << QByteArray("  a \t  b  ") << QByteArray("[a][b]");
        QTest::newRow("quoted blanks stay") << QByteArray("\"my editor\" x") << QByteArray("[my editor][x]");
        QTest::newRow("quoted tab stays") << QByteArray("\"a\tb\"") << QByteArray("[a\tb]");
        // Traced: x starts an argument, a quote opens a stretch that keeps "a b" with its blank,
        // the next quote closes it, y continues, and the blank before z ends the argument "xa by".
        QTest::newRow("quotes join with what touches them") << QByteArray("x\"a b\"y z") << QByteArray("[xa by][z]");
        // The first quote opens a stretch and 5 is kept. The doubled quote inside the stretch
        // yields one quote, " disk" follows, and the last quote closes it.
        QTest::newRow("two quotes inside quotes are one quote")
            << QByteArray("\"5\"\" disk\"") << QByteArray("[5\" disk]");
        QTest::newRow("four quotes are one quote") << QByteArray("\"\"\"\"") << QByteArray("[\"]");
        QTest::newRow("quoted empty argument is kept") << QByteArray("a \"\" b") << QByteArray("[a][][b]");
        QTest::newRow("quoted empty argument alone") << QByteArray("\"\"") << QByteArray("[]");
        QTest::newRow("unclosed quote runs to the end") << QByteArray("a \"b c") << QByteArray("[a][b c]");
        QTest::newRow("lone quote is an empty argument") << QByteArray("a \"") << QByteArray("[a][]");
        QTest::newRow("backslash is literal") << QByteArray("C:\\dir\\ a\\\\b") << QByteArray("[C:\\dir\\][a\\\\b]");
        // The backslash is a plain byte, so the quote after it closes the stretch. The blank then
        // ends "a\", and the last quote opens a stretch that is empty up to the end.
        QTest::newRow("backslash does not escape a quote") << QByteArray("\"a\\\" b\"") << QByteArray("[a\\][b]");
        QTest::newRow("quote outside quotes after a closed stretch reopens")
            << QByteArray("\"a\"\"b c\"") << QByteArray("[a\"b c]");
        QTest::newRow("shell characters are literal")
            << QByteArray("$(id) `id` ; | * ~ & > <") << QByteArray("[$(id)][`id`][;][|][*][~][&][>][<]");
        // The expected text is written as two literals because a hex escape takes every following
        // hex digit, and "\x93a" would be read as one escape.
        QTest::newRow("blank and quote after high bytes keep their meaning") << QByteArray("\x82\xa0 \x93\"a b\"")
                                                                             << QByteArray("[\x82\xa0][\x93"
                                                                                           "a b]");
        QTest::newRow("line feed is an ordinary byte") << QByteArray("a\nb") << QByteArray("[a\nb]");
    }

    void splits()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, arguments);
        QCOMPARE(Bracketed(SplitArguments(text.toStdString())), arguments);
    }
};

QTEST_APPLESS_MAIN(TestCommandArguments)
#include "tst_commandarguments.moc"
