// The locale's character set between the template's bytes and the widgets' text: every byte
// string comes back unchanged through the text, which is always valid UTF-8, and what the set
// cannot show is one escape per byte.

#include "platform/Locale.h"

#include <QString>
#include <QTest>

namespace {

// Validity is judged by a round trip through QString: decoding replaces any invalid sequence, so
// the re-encoded bytes would then differ from the input.
bool IsValidUtf8(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void everyPairOfBytesComesBack_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("Shift_JIS") << QByteArray("SHIFT_JIS");
        QTest::newRow("GB18030") << QByteArray("GB18030");
    }

    // Two bytes, each of all 256, before an "a" and after a UTF-8 character: a byte that starts
    // no character, a character cut short, and what follows them.
    void everyPairOfBytesComesBack()
    {
        QFETCH(QByteArray, charset);
        const TCharsetLocale locale(charset.toStdString());
        // Capping failures at 5 stops both loops early, so a broken charset logs at most five hex
        // dumps instead of up to 65536.
        int failures = 0;
        for (int first = 0; first < 256 && failures < 5; ++first) {
            for (int second = 0; second < 256 && failures < 5; ++second) {
                // The two middle bytes take all 65536 combinations, each case four bytes long.
                const std::string bytes{'a', char(first), char(second), 'b'};
                const std::string text = locale.ToUtf8(bytes);
                // Each case must pass both ways: the text is valid UTF-8, and converting it back
                // gives exactly the original bytes.
                if (!IsValidUtf8(text) || locale.FromUtf8(text) != bytes) {
                    qWarning("%02x %02x: %s", first, second, QByteArray::fromStdString(text).toHex(' ').constData());
                    ++failures;
                }
            }
        }
        QCOMPARE(failures, 0);
    }

    void whatTheTextHolds_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("UTF-8 stays as it is")
            << QByteArray("UTF-8") << QByteArray("caf\xc3\xa9 \xe6\x97\xa5") << "café 日";
        // As the rows show, a byte that cannot be shown becomes U+EF00 plus its value, so 0xE9
        // gives U+EFE9 and FromUtf8 turns it back into 0xE9.
        QTest::newRow("a Latin-1 byte is its escape") << QByteArray("UTF-8") << QByteArray("caf\xe9") << "caf\uefe9";
        QTest::newRow("an overlong form is a byte each")
            << QByteArray("UTF-8") << QByteArray("\xc0\xaf") << "\uefc0\uefaf";
        QTest::newRow("a surrogate's form is a byte each")
            << QByteArray("UTF-8") << QByteArray("\xed\xa0\x80") << "\uefed\uefa0\uef80";
        // Bytes that spell a character in the escape range are themselves escaped one by one, so
        // FromUtf8 cannot mistake input text for an escape.
        QTest::newRow("an escape's own character is a byte each")
            << QByteArray("UTF-8") << QByteArray("\xee\xbc\x80") << "\uefee\uefbc\uef80";
        QTest::newRow("Shift_JIS characters") << QByteArray("SHIFT_JIS") << QByteArray("\x92\x6C\x83\x5C") << "値ソ";
        QTest::newRow("a lead byte without its trail") << QByteArray("SHIFT_JIS") << QByteArray("\x92") << "\uef92";
        QTest::newRow("GB18030's own form of an escape is a byte each")
            << QByteArray("GB18030") << QByteArray("\x83\x38\x89\x39") << "\uef83\uef38\uef89\uef39";
    }

    void whatTheTextHolds()
    {
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const TCharsetLocale locale(charset.toStdString());
        // Each row is checked in both directions: the bytes give the text, and the text gives back
        // the same bytes.
        QCOMPARE(QString::fromStdString(locale.ToUtf8(bytes.toStdString())), text);
        QCOMPARE(QByteArray::fromStdString(locale.FromUtf8(text.toStdString())), bytes);
    }

    void typedCharactersTheSetLacksAreQuestionMarks()
    {
        const TCharsetLocale locale("SHIFT_JIS");
        // Typed text the set lacks becomes "?", while an escape character turns back into its
        // single byte: € gives "?" and U+EF80 gives 0x80. The literal is split so that "b" is not
        // read as another hex digit of \x80.
        QCOMPARE(QByteArray::fromStdString(locale.FromUtf8(QString("a€\uef80b").toStdString())), QByteArray("a?\x80"
                                                                                                            "b"));
    }
};

QTEST_GUILESS_MAIN(TestLocale)
#include "tst_locale.moc"
