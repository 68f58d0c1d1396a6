// URLs as people write them, escaped for a URL parser: what must be escaped is, and what is
// already a URL, escapes included, comes back byte for byte.

#include "core/UrlEscape.h"

#include <QTest>

class TestUrlEscape : public QObject {
    Q_OBJECT

private slots:
    void escapes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("url");

        QTest::newRow("blank in a query")
            << QByteArray("https://duckduckgo.com/?q=qt 6") << QByteArray("https://duckduckgo.com/?q=qt%206");
        QTest::newRow("tab and line feed")
            << QByteArray("https://e.org/a\tb\nc") << QByteArray("https://e.org/a%09b%0Ac");
        QTest::newRow("characters a URL never holds bare")
            << QByteArray("https://e.org/?q=\"<>\\^`{|}") << QByteArray("https://e.org/?q=%22%3C%3E%5C%5E%60%7B%7C%7D");
        QTest::newRow("bytes of UTF-8 one by one")
            << QByteArray("https://e.org/caf\xc3\xa9") << QByteArray("https://e.org/caf%C3%A9");
        // Lower-case hex in an existing escape is left as written, so "%3d" is not made "%3D",
        // while new escapes use upper case.
        QTest::newRow("existing escapes are kept, in either case")
            << QByteArray("https://e.org/a%2Fb?x=%26%3d c") << QByteArray("https://e.org/a%2Fb?x=%26%3d%20c");
        // A "%" is kept only before two hex digits: "% " and "%zz" get "%25", while "%41" stays
        // and is not decoded to "A".
        QTest::newRow("percent that starts no escape is escaped, the escapes beside it are not")
            << QByteArray("https://e.org/100% sure?x=%zz&y=%41")
            << QByteArray("https://e.org/100%25%20sure?x=%25zz&y=%41");
        QTest::newRow("percent with one hex digit at the end") << QByteArray("a:%4") << QByteArray("a:%254");
        QTest::newRow("percent at the end") << QByteArray("a:%") << QByteArray("a:%25");
        // Reserved delimiters, the brackets of an IPv6 host and unreserved characters pass
        // unchanged.
        QTest::newRow("delimiters and unreserved characters stay")
            << QByteArray("https://u@[::1]:8080/a-b._~!$&'()*+,;=:@/?q#f")
            << QByteArray("https://u@[::1]:8080/a-b._~!$&'()*+,;=:@/?q#f");
        QTest::newRow("control bytes and DEL") << QByteArray("a:\x01\x7f", 4) << QByteArray("a:%01%7F");
        // The explicit length keeps the NUL in the QByteArray, and toStdString passes it on inside
        // the string.
        QTest::newRow("NUL byte is escaped, not a terminator") << QByteArray("a:x\0y", 5) << QByteArray("a:x%00y");
        QTest::newRow("empty text") << QByteArray("") << QByteArray("");
    }

    void escapes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, url);
        // Both sides go through std::string, so bytes above 0x7F reach EscapeUrl unchanged.
        QCOMPARE(QByteArray::fromStdString(EscapeUrl(text.toStdString())), url);
    }

    // Escaping what is already escaped changes nothing: a URL never gets its "%" escaped twice.
    void escapingTwiceChangesNothing()
    {
        // Feeds all 256 byte values at once. The second pass must return its input unchanged,
        // which also shows that each "%" the first pass leaves starts a valid escape.
        QByteArray every;
        for (int byte = 0; byte < 256; ++byte)
            every += char(byte);
        const std::string once = EscapeUrl(every.toStdString());
        QCOMPARE(EscapeUrl(once), once);
    }
};

QTEST_MAIN(TestUrlEscape)
#include "tst_urlescape.moc"
