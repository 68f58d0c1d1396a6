// The scanner's token streams, with the bytes it passes to standard output, written on one line.

#include "core/Environment.h"
#include "core/ExpandEnvironment.h"
#include "core/Scanner.h"

#include <QTest>

namespace {

// "[text:a][field:Is][last:z]" plus "{>}" where a byte went to standard output.
QByteArray Scan(const TMarkedText& input, TLeadByteRule rule)
{
    QByteArray out;
    // Each byte the scanner sends to standard output is appended in braces, so it lands among the
    // tokens in the order it was produced.
    TScanner scanner(rule, [&out](char byte) { out += "{" + QByteArray(1, byte) + "}"; });
    scanner.SetScanInput(input);
    // Reads tokens until TOKEN_END; each token's value is appended in its own bracket form.
    for (int token = scanner.NextToken(); token != TOKEN_END; token = scanner.NextToken()) {
        const QByteArray value = QByteArray::fromStdString(scanner.TokenValue());
        switch (token) {
        case TOKEN_TEXT:
            out += "[text:" + value + "]";
            break;
        case TOKEN_FIELD:
            out += "[field:" + value + "]";
            break;
        case TOKEN_LAST_FIELD:
            out += "[last:" + value + "]";
            break;
        case TOKEN_NEWLINE:
            out += "[newline]";
            break;
        default:
            // An unknown token kind shows as its number, so the comparison fails visibly.
            out += "[?" + QByteArray::number(token) + "]";
        }
    }
    return out;
}

QByteArray Scan(const QByteArray& input, TLeadByteRule rule)
{
    // Plain bytes get an all-false data mask: none of them came from a parameter.
    return Scan(TMarkedText{input.toStdString(), TDataMask(static_cast<size_t>(input.size()), false), {}, {}}, rule);
}

// The template expanded with parameter 1 (data) and an inherited variable SYNTAX (not data).
TMarkedText ExpandedWith(const QByteArray& line, const QByteArray& parameter)
{
    // SYNTAX is inherited and parameter 1 comes from the caller; ExpandMarked marks only the
    // parameter's bytes as data, so an inherited value can still carry syntax.
    const TEnvironment environment({"SYNTAX=<Ix|y>"}, {parameter.toStdString()});
    return ExpandMarked(line.toStdString(), [&](const std::string& name) { return environment.Lookup(name); });
}

} // namespace

class TestScanner : public QObject {
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("tokens");

        QTest::newRow("empty input ends at once") << QByteArray("") << QByteArray("");
        QTest::newRow("plain text is one run") << QByteArray("abc") << QByteArray("[text:abc]");
        // Text up to a "<" is one run; inside a definition each "|" ends a field and ">" ends the
        // last one; text after it is a new run.
        QTest::newRow("road example") << QByteArray("findstr <Ix|Ignore case|/i> \"<@Is|Pattern|foo>\" \"a b.txt\"")
                                      << QByteArray("[text:findstr ][field:Ix][field:Ignore case][last:/i][text: \"]"
                                                    "[field:@Is][field:Pattern][last:foo][text:\" \"a b.txt\"]");
        // Inside quotes neither "|" nor ">" acts as syntax; the quotes stay in the field.
        QTest::newRow("bar inside quotes does not separate")
            << QByteArray("a<Is|\"x|y\"|z>b") << QByteArray("[text:a][field:Is][field:\"x|y\"][last:z][text:b]");
        QTest::newRow("closing bracket inside quotes does not close")
            << QByteArray("<Is|\"a>b\">") << QByteArray("[field:Is][last:\"a>b\"]");
        QTest::newRow("<<> is a literal <") << QByteArray("<<>") << QByteArray("[text:<]");
        QTest::newRow("<>> is a literal >") << QByteArray("x<>>y") << QByteArray("[text:x][text:>][text:y]");
        // "<<>" gives "<", and the next ">" is outside any definition, so it goes to standard
        // output.
        QTest::newRow("<<>> leaves a stray >") << QByteArray("<<>>") << QByteArray("[text:<]{>}");
        // After "<" a second "<" is an ordinary byte unless ">" follows at once: "<<x|y>" gives
        // the field "<x".
        QTest::newRow("only the first < opens") << QByteArray("<<x|y>") << QByteArray("[field:<x][last:y]");
        QTest::newRow("<< inside a definition") << QByteArray("<<<>") << QByteArray("[last:<<]");
        QTest::newRow("empty definition") << QByteArray("<>x") << QByteArray("[last:][text:x]");
        QTest::newRow("stray > goes to standard output") << QByteArray("a>b") << QByteArray("[text:a]{>}[text:b]");
        // A newline inside a definition is sent to standard output and dropped from the field:
        // "<a\nb>" gives "ab".
        QTest::newRow("newline inside a definition is echoed") << QByteArray("<a\nb>") << QByteArray("{\n}[last:ab]");
        QTest::newRow("newline outside a definition is a token")
            << QByteArray("a\nb") << QByteArray("[text:a][newline][text:b]");
        QTest::newRow("newline inside quotes is echoed") << QByteArray("<\"a\nb\">") << QByteArray("{\n}[last:\"ab\"]");
        // Fields finished before the input ends still come back; the unfinished rest is dropped.
        QTest::newRow("unfinished definition after a bar") << QByteArray("<a|b") << QByteArray("[field:a]");
        QTest::newRow("unfinished definition without bar") << QByteArray("x<abc") << QByteArray("[text:x]");
        QTest::newRow("unfinished quote") << QByteArray("<a|\"b>c") << QByteArray("[field:a]");
        // In single-byte mode a high byte is an ordinary text byte and the "<" after it still
        // opens.
        QTest::newRow("high byte before < ends the run") << QByteArray("\x81<a>") << QByteArray("[text:\x81][last:a]");
    }

    void tokens()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, tokens);
        QCOMPARE(Scan(input, TLeadByteRule::SingleBytes), tokens);
    }

    void leadBytes_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("doubleByte");
        QTest::addColumn<QByteArray>("tokens");

        // In UTF-8 every byte stands alone: あ is E3 81 82 and the bar after it separates.
        const QByteArray utf8 = "<Is|\xE3\x81\x82|x>";
        QTest::newRow("UTF-8 caption keeps its bars")
            << utf8 << false << QByteArray("[field:Is][field:\xE3\x81\x82][last:x]");
        // In the double-byte mode E3 pairs with 81, then 82 pairs with the "|", so that bar no
        // longer separates and the caption runs into the last field.
        QTest::newRow("same bytes in a double-byte charset pair up")
            << utf8 << true << QByteArray("[field:Is][last:\xE3\x81\x82|x]");
        QTest::newRow("Shift_JIS trail byte | does not separate")
            << QByteArray("<\x81|x>") << true << QByteArray("[last:\x81|x]");
        QTest::newRow("Shift_JIS trail byte > does not close")
            << QByteArray("<\x81>x>") << true << QByteArray("[last:\x81>x]");
        // The quote is taken as the trail byte, so no quoted stretch opens and the following bar
        // separates.
        QTest::newRow("Shift_JIS trail byte quote opens nothing")
            << QByteArray("<\x81\"|x>") << true << QByteArray("[field:\x81\"][last:x]");
        // A newline is not taken as a trail byte: 81 stands alone and the newline is sent to
        // standard output.
        QTest::newRow("lead byte before newline stands alone")
            << QByteArray("<\x81\nx>") << true << QByteArray("{\n}[last:\x81x]");
        QTest::newRow("lead byte at the end stands alone") << QByteArray("<a|\x81") << true << QByteArray("[field:a]");
        // The quote opens, 81 pairs with the next quote, and the third quote closes the stretch.
        QTest::newRow("pair inside quotes") << QByteArray("<\"\x81\"\">") << true << QByteArray("[last:\"\x81\"\"]");
        QTest::newRow("high bytes outside definitions are text")
            << QByteArray("\x81|>") << true << QByteArray("[text:\x81|]{>}");
    }

    void leadBytes()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, doubleByte);
        QFETCH(QByteArray, tokens);
        const auto rule = doubleByte ? TLeadByteRule::DoubleByteCharset : TLeadByteRule::SingleBytes;
        QCOMPARE(Scan(input, rule), tokens);
    }

    void parameterBytesAreNeverSyntax_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<bool>("doubleByte");
        QTest::addColumn<QByteArray>("tokens");

        QTest::newRow("brackets and bar in literal text stay text")
            << QByteArray("x %1% y") << QByteArray("a|b>c<Ix|x|y>") << false << QByteArray("[text:x a|b>c<Ix|x|y> y]");
        // Every byte of the parameter is data, so its ">" and "|" neither close the definition nor
        // add fields, within a definition or in the text after it.
        QTest::newRow("parameter in a definition cannot close it or add one")
            << QByteArray("x \"<@Is|File|%1%>\" \"%1%\"") << QByteArray("a|b>c<Ix|x|y>") << false
            << QByteArray("[text:x \"][field:@Is][field:File][last:a|b>c<Ix|x|y>][text:\" \"a|b>c<Ix|x|y>\"]");
        QTest::newRow("quote in a field opens no quoted stretch")
            << QByteArray("<Is|%1%|v>") << QByteArray("a\"b") << false << QByteArray("[field:Is][field:a\"b][last:v]");
        QTest::newRow("quote in a quoted stretch does not close it")
            << QByteArray("<Is|\"%1%|\">") << QByteArray("x\"y") << false << QByteArray("[field:Is][last:\"x\"y|\"]");
        QTest::newRow("line break stays in the text")
            << QByteArray("a %1% b") << QByteArray("x\ny") << false << QByteArray("[text:a x\ny b]");
        QTest::newRow("line break stays in the field")
            << QByteArray("<Is|%1%>") << QByteArray("x\ny") << false << QByteArray("[field:Is][last:x\ny]");
        // The parameter "<>" cannot finish "<<>" or "<>>" with the template's brackets; the second
        // "<" stays open and its definition is dropped.
        QTest::newRow("parameter cannot finish <<> or <>>") << QByteArray("x<%1%|y> <%1%") << QByteArray("<>") << false
                                                            << QByteArray("[text:x][field:<>][last:y][text: ]");
        // A starred parameter expands to a quoted word with a trailing blank, and these bytes are
        // data as well.
        QTest::newRow("starred parameters are data")
            << QByteArray("<Is|%1*%>") << QByteArray("a|b>") << false << QByteArray("[field:Is][last:\"a|b>\" ]");
        QTest::newRow("definition left open stays open")
            << QByteArray("<Is|%1%") << QByteArray(">") << false << QByteArray("[field:Is]");
        // SYNTAX is inherited, not a parameter, so its brackets and bar still work as syntax.
        QTest::newRow("inherited variable still carries syntax")
            << QByteArray("%SYNTAX%") << QByteArray("") << false << QByteArray("[field:Ix][last:y]");
        // A lead byte from a parameter does not pair with the template's bar after it, which still
        // separates.
        QTest::newRow("lead byte of a parameter does not swallow the bar after it")
            << QByteArray("<Is|%1%|v>") << QByteArray("\x81") << true << QByteArray("[field:Is][field:\x81][last:v]");
        // When both bytes come from the parameter, they pair as usual.
        QTest::newRow("lead byte and its trail byte inside a parameter pair")
            << QByteArray("<Is|%1%|v>") << QByteArray("\x81|") << true << QByteArray("[field:Is][field:\x81|][last:v]");
    }

    void parameterBytesAreNeverSyntax()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, parameter);
        QFETCH(bool, doubleByte);
        QFETCH(QByteArray, tokens);
        const auto rule = doubleByte ? TLeadByteRule::DoubleByteCharset : TLeadByteRule::SingleBytes;
        QCOMPARE(Scan(ExpandedWith(line, parameter), rule), tokens);
    }

    void tokenDataMarksTheParameterBytes()
    {
        // A default scanner, given marked text directly.
        TScanner scanner;
        scanner.SetScanInput(ExpandedWith("<Is|&%1%>x%1%", "&"));
        QCOMPARE(scanner.NextToken(), int(TOKEN_FIELD));
        QVERIFY(scanner.TokenData() == TDataMask({false, false}));
        QCOMPARE(scanner.NextToken(), int(TOKEN_LAST_FIELD));
        // In "&&" the first "&" is the template's and the second comes from the parameter.
        QVERIFY(scanner.TokenData() == TDataMask({false, true}));
        QCOMPARE(scanner.NextToken(), int(TOKEN_TEXT));
        // The text run "x&" is marked the same way: template byte, then parameter byte.
        QVERIFY(scanner.TokenData() == TDataMask({false, true}));
    }

    void longTextRunComesBackWhole()
    {
        // 100000 bytes come back as one text token, not split into pieces.
        const std::string run(100000, 'a');
        TScanner scanner;
        scanner.SetScanInput(run + "<x>");
        QCOMPARE(scanner.NextToken(), int(TOKEN_TEXT));
        QVERIFY(scanner.TokenValue() == run);
        QCOMPARE(scanner.NextToken(), int(TOKEN_LAST_FIELD));
        QCOMPARE(scanner.NextToken(), int(TOKEN_END));
    }

    void endIsFinalAndKeepsTheLastValue()
    {
        TScanner scanner;
        scanner.SetScanInput("a");
        QCOMPARE(scanner.NextToken(), int(TOKEN_TEXT));
        QCOMPARE(scanner.NextToken(), int(TOKEN_END));
        // Once the end is reached, each later call gives TOKEN_END again, and TokenValue still
        // holds the last token's value.
        QCOMPARE(scanner.NextToken(), int(TOKEN_END));
        QVERIFY(scanner.TokenValue() == "a");
    }
};

QTEST_APPLESS_MAIN(TestScanner)
#include "tst_scanner.moc"
