// Where a definition lies in its line, as the token loop tells its sink and its errors: the
// number a back-reference would use and the text as written, cut for a message.

#include "core/Exceptions.h"
#include "core/Scanner.h"
#include "core/StringList.h"
#include "core/TemplateError.h"
#include "core/TokenLoop.h"

#include <QTest>

namespace {

// Records "[N TEXT]" for each definition; a kind field "Iz" throws as a kind would.
class TPlaceSink : public TTemplateSink {
public:
    void AddText(const std::string&, const TDataMask&) override {}
    // Each call appends the definition's number and its text as the loop passes them, so Places
    // also shows the order of the calls.
    void AddDefinition(const TStringList& fields, const std::vector<TDataMask>&, const TDefinitionPlace& place) override
    {
        // The message carries no place; the expected outputs show the loop putting "definition N
        // TEXT: " in front of it.
        if (fields[0] == "Iz")
            throw EStringListError("List index out of bounds (0)");
        Places += "[" + QByteArray::number(place.Number) + " " + QByteArray::fromStdString(place.Text) + "]";
    }
    QByteArray Places;
};

// The places, then "error:MESSAGE" when the loop threw.
QByteArray Places(const QByteArray& line)
{
    TScanner scanner(TLeadByteRule::SingleBytes, [](char) {});
    scanner.SetScanInput(line.toStdString());
    TPlaceSink sink;
    // A throw returns what was recorded up to then, so one row checks both the definitions handled
    // before the failure and the message.
    try {
        ConsumeTokens(scanner, sink);
    } catch (const Exception& e) {
        return sink.Places + "error:" + QByteArray::fromStdString(e.Message());
    }
    return sink.Places;
}

} // namespace

class TestDefinitionPlace : public QObject {
    Q_OBJECT

private slots:
    void places_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("places");

        // Each repetition is two bytes but one character, so the cut rows can tell a limit counted
        // in characters from one counted in bytes.
        const QByteArray eAcute = "\xC3\xA9";
        // The back-reference "<1>" is counted as definition 2, and its text is given as written.
        QTest::newRow("back-references are counted")
            << QByteArray("ls <Is|a> <1> <Ix|b|c>") << QByteArray("[1 <Is|a>][2 <1>][3 <Ix|b|c>]");
        QTest::newRow("stray > before a definition is not part of it")
            << QByteArray("ls >> <Is|x>") << QByteArray("[1 <Is|x>]");
        QTest::newRow("escapes right before a definition are not part of it")
            << QByteArray("<<><>><Is|x>") << QByteArray("[1 <Is|x>]");
        QTest::newRow("definition after a line break") << QByteArray("a\n<Is|x>") << QByteArray("[1 <Is|x>]");
        QTest::newRow("quoted bar and > stay in the text")
            << QByteArray("<Is|\"a|b>c\"|d>") << QByteArray("[1 <Is|\"a|b>c\"|d>]");
        // The definition is 4 + 100 + 1 = 105 characters. The text keeps "<Is|" and 55 a's, which
        // is 59 characters, and the three-byte marker makes the 60th.
        QTest::newRow("long definition is cut to 60 characters")
            << "<Is|" + QByteArray(100, 'a') + ">" << "[1 <Is|" + QByteArray(55, 'a') + "\xE2\x80\xA6]";
        // 4 + 55 + 1 = 60 characters reach the limit without passing it, so no marker is added.
        QTest::newRow("definition of exactly 60 characters is whole")
            << "<Is|" + QByteArray(55, 'a') + ">" << "[1 <Is|" + QByteArray(55, 'a') + ">]";
        // The 59 kept characters here are 4 + 110 = 114 bytes, so the length is counted in
        // characters and no two-byte character is split.
        QTest::newRow("cut keeps a UTF-8 character whole")
            << "<Is|" + eAcute.repeated(100) + ">" << "[1 <Is|" + eAcute.repeated(55) + "\xE2\x80\xA6]";
        // The failing second definition is named with its number and text, and the third is never
        // reached.
        QTest::newRow("failure names the definition")
            << QByteArray("ls <Is|a> <Iz|q> <Is|b>")
            << QByteArray("[1 <Is|a>]error:definition 2 <Iz|q>: List index out of bounds (0)");
        // Column 11 is the one-based position of the second "<", and the named text runs from it
        // to the end of the line.
        QTest::newRow("definition left open is named to the end of the line")
            << QByteArray("ls <Is|a> <Is|b|c")
            << QByteArray(
                   "[1 <Is|a>]error:definition 2 <Is|b|c: not exists: >: the definition that starts at column 11 "
                   "is not closed with \">\"");
        // Without a bar, the unclosed text raises no error and records no definition.
        QTest::newRow("open definition without a bar is dropped silently")
            << QByteArray("ls <Is|a> <Isb") << QByteArray("[1 <Is|a>]");
    }

    void places()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, places);
        QCOMPARE(Places(line), places);
    }
};

// QTEST_MAIN creates an application object before the slots run, which QTEST_APPLESS_MAIN in the
// other test files does not.
QTEST_MAIN(TestDefinitionPlace)
#include "tst_definitionplace.moc"
