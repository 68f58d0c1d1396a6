// Remembered values: the file's text keeps every byte, a damaged text is refused with its line, and
// the lists of values used last stay short, distinct and latest first.

#include "core/Exceptions.h"
#include "core/RememberedFile.h"

#include <QTest>

Q_DECLARE_METATYPE(std::string)

namespace {

// Builds a remembered template at "/t.cmdform" with one input of the given kind, initial value,
// value and list; the list is empty unless given.
TRememberedTemplate OneInput(const std::string& kind, const std::string& initial, const std::string& value,
                             std::vector<std::string> history = {})
{
    return TRememberedTemplate{"/t.cmdform", {TRememberedInput{kind, initial, value, std::move(history)}}};
}

bool Same(const TRememberedTemplate& a, const TRememberedTemplate& b)
{
    // Inputs are compared by position, so the same inputs in another order count as different.
    if (a.Path != b.Path || a.Inputs.size() != b.Inputs.size())
        return false;
    for (size_t i = 0; i < a.Inputs.size(); ++i) {
        const TRememberedInput &x = a.Inputs[i], &y = b.Inputs[i];
        if (x.KindField != y.KindField || x.Initial != y.Initial || x.Value != y.Value || x.History != y.History)
            return false;
    }
    return true;
}

// An input that holds a value and shows what it is given.
class TFakeInput : public TRememberable {
public:
    // The default caption "&Name" holds no secret word, so such an input takes the ordinary,
    // remembered path.
    TFakeInput(std::string kind, std::string value, std::string caption = "&Name")
        : Kind(std::move(kind)), Value(std::move(value)), Caption_(std::move(caption))
    {
    }
    std::string KindField() const override { return Kind; }
    std::string Caption() const override { return Caption_; }
    // Always reports a value and always accepts a list, so whether a value is shown or a list
    // offered depends only on the code under test.
    bool HasValue() const override { return true; }
    std::string CurrentValue() override { return Value; }
    // Overwrites Value, so after RecallValues the test reads Value to see what was shown.
    void ShowRememberedValue(const std::string& value) override { Value = value; }
    bool OffersHistory() const override { return true; }
    // Offered stays empty unless the code under test calls OfferHistory.
    void OfferHistory(const std::vector<std::string>& values) override { Offered = values; }

    std::string Kind;
    std::string Value;
    std::string Caption_;
    std::vector<std::string> Offered;
};

} // namespace

class TestRememberedValues : public QObject {
    Q_OBJECT

private slots:
    void fileKeepsEveryByte_data()
    {
        QTest::addColumn<std::string>("value");
        QTest::newRow("plain") << std::string("foo");
        QTest::newRow("empty") << std::string();
        QTest::newRow("blanks inside and at the ends") << std::string(" a  b ");
        QTest::newRow("line breaks and tabs") << std::string("a\nb\r\tc\n");
        QTest::newRow("backslashes and what looks like an escape") << std::string("\\x41\\\\");
        QTest::newRow("invalid UTF-8") << std::string("\xe9t\xe9 \xff\xfe");
        QTest::newRow("Shift-JIS with a backslash trail byte") << std::string("\x83\x5c\x95\x5c");
        QTest::newRow("NUL and DEL") << std::string("a\0b\x7f", 4);
        QTest::newRow("words that are the file's keywords") << std::string("value history input");
    }

    void fileKeepsEveryByte()
    {
        QFETCH(std::string, value);
        // The path, initial value, value and list all carry the tested bytes; an empty value gives
        // the path "/t". The second input has an empty list.
        const TRememberedTemplate remembered{
            value.empty() ? "/t" : "/" + value,
            {TRememberedInput{"@Is", value, value, {value, "x"}}, TRememberedInput{"Ix", "-q", value, {}}}};
        const std::string text = WriteRememberedFile(remembered);
        // On a mismatch the written text is printed with the failure.
        QVERIFY2(Same(ReadRememberedFile(text), remembered), text.c_str());
        // One item a line: a value never breaks its line.
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 8);
    }

    void damagedFileIsRefused_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("error");
        // A valid header and path; each row appends damage after it and gives the start of the
        // expected message, with lines counted from 1.
        const std::string head = "cmdform kept values 1\npath /t\n";
        QTest::newRow("empty file") << std::string() << "the file is empty";
        QTest::newRow("another file") << std::string("[General]\nremember=true\n") << "line 1: not a file";
        QTest::newRow("a later version") << std::string("cmdform kept values 2\npath /t\n") << "line 1: not a file";
        QTest::newRow("cut inside a line") << head + "input Is a\nvalue ab" << "line 4: the file ends inside";
        QTest::newRow("no path") << std::string("cmdform kept values 1\ninput Is a\n") << "line 2: expected \"path\"";
        QTest::newRow("an input without its value") << head + "input Is a\ninput Is b\n"
                                                    << "line 4: expected \"value\"";
        QTest::newRow("a list before any input") << head + "history a\n" << "line 3: expected \"input\"";
        QTest::newRow("a field too many") << head + "input Is a b\nvalue x\n" << "line 3: expected \"input\"";
        QTest::newRow("a broken escape") << head + "input Is a\nvalue \\x4\n" << "line 4: a backslash";
        QTest::newRow("upper-case escape digits") << head + "input Is a\nvalue \\x4A\n" << "line 4: a backslash";
        QTest::newRow("a raw control character") << head + "input Is a\nvalue a\tb\n" << "line 4: an unescaped";
    }

    void damagedFileIsRefused()
    {
        QFETCH(std::string, text);
        QFETCH(QString, error);
        try {
            ReadRememberedFile(text);
            // Reached only if ReadRememberedFile returns instead of throwing.
            QFAIL("read without complaint");
        } catch (const Exception& e) {
            // Only the start of the message is fixed; what follows may say more.
            QVERIFY2(QString::fromStdString(e.Message()).startsWith(error), e.what());
        }
    }

    void historyList_data()
    {
        QTest::addColumn<std::vector<std::string>>("earlier");
        QTest::addColumn<std::string>("value");
        QTest::addColumn<size_t>("length");
        QTest::addColumn<std::vector<std::string>>("remembered");

        using L = std::vector<std::string>;
        QTest::newRow("the new value goes in front")
            << L{"b", "a"} << std::string("c") << size_t(10) << L{"c", "b", "a"};
        QTest::newRow("a value used again moves to the front, once")
            << L{"b", "a", "c"} << std::string("a") << size_t(10) << L{"a", "b", "c"};
        QTest::newRow("the oldest falls off") << L{"b", "a"} << std::string("c") << size_t(2) << L{"c", "b"};
        QTest::newRow("an empty value is not listed") << L{"b"} << std::string() << size_t(10) << L{"b"};
        // With a length of 0 no list is kept at all, not even the new value.
        QTest::newRow("no lists remembered") << L{"b"} << std::string("c") << size_t(0) << L{};
    }

    void historyList()
    {
        QFETCH(std::vector<std::string>, earlier);
        QFETCH(std::string, value);
        QFETCH(size_t, length);
        QFETCH(std::vector<std::string>, remembered);
        TFakeInput input("Is", "initial");
        // Inputs are opened while Value is still "initial", which matches the remembered Initial;
        // the typed value is set only afterwards.
        const std::vector<TOpenedInput> opened = OpenInputs({&input});
        input.Value = value;
        const TRememberedTemplate before = OneInput("Is", "initial", "old", earlier);
        // Example: earlier {b, a, c} and value a gives {a, b, c}: the value moves to the front
        // once and the rest keep their order.
        QCOMPARE(CollectValues("/t.cmdform", opened, &before, length).Inputs.at(0).History, remembered);
    }

    void secretIsNeverRemembered_data()
    {
        QTest::addColumn<std::string>("caption");
        QTest::addColumn<bool>("secret");
        // The ampersand of a mnemonic does not hide the word: "pass&word" still counts as
        // password.
        QTest::newRow("password") << std::string("&Password") << true;
        QTest::newRow("password within a caption") << std::string("Database pass&word (optional):") << true;
        QTest::newRow("passphrase in capitals") << std::string("PASSPHRASE") << true;
        QTest::newRow("PIN") << std::string("PIN") << true;
        // pin counts only as a whole word: "SIM-&pin" is secret, "Spin" and "Pinned" are not.
        QTest::newRow("pin as a word among others") << std::string("SIM-&pin code") << true;
        QTest::newRow("pin inside a word is no PIN") << std::string("&Spin speed") << false;
        QTest::newRow("pinned is no PIN") << std::string("Pinned tabs") << false;
        QTest::newRow("passport is no password") << std::string("Passport number") << false;
    }

    // Remembered values are plain text in the user's state folder: a secret's value is neither
    // written there nor shown from an older file, and gets no list.
    void secretIsNeverRemembered()
    {
        QFETCH(std::string, caption);
        QFETCH(bool, secret);
        // The initial value "a" equals the remembered Initial, so for an ordinary caption the kept
        // value is shown.
        TFakeInput input("Is", "a", caption);
        const std::vector<TOpenedInput> opened = OpenInputs({&input});
        RecallValues(opened, OneInput("Is", "a", "kept", {"kept"}), 10);
        QCOMPARE(input.Value, secret ? std::string("a") : std::string("kept"));
        QCOMPARE(input.Offered.empty(), secret);
        input.Value = "typed";
        // No earlier template is given, so the list can only come from the value typed now.
        const TRememberedInput remembered = CollectValues("/t.cmdform", opened, nullptr, 10).Inputs.at(0);
        QCOMPARE(remembered.Value, secret ? std::string() : std::string("typed"));
        QCOMPARE(remembered.History.empty(), secret);
    }

    void listIsOfferedWhateverTheInitialValue_data()
    {
        QTest::addColumn<std::string>("kind");
        QTest::addColumn<std::string>("initial");
        QTest::addColumn<std::string>("shown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("same kind and initial value: value and list")
            << std::string("Is") << std::string("a") << std::string("kept") << true;
        // A changed initial value drops the kept value but still offers the list.
        QTest::newRow("new initial value: the list only")
            << std::string("Is") << std::string("b") << std::string("b") << true;
        // Another kind matches nothing: neither value nor list is used.
        QTest::newRow("another kind: neither") << std::string("Ic") << std::string("a") << std::string("a") << false;
    }

    void listIsOfferedWhateverTheInitialValue()
    {
        QFETCH(std::string, kind);
        QFETCH(std::string, initial);
        QFETCH(std::string, shown);
        QFETCH(bool, offered);
        TFakeInput input(kind, initial);
        // Three values are remembered but the length of 2 cuts what is offered to the first two.
        RecallValues(OpenInputs({&input}), OneInput("Is", "a", "kept", {"kept", "older", "oldest"}), 2);
        QCOMPARE(input.Value, shown);
        const std::vector<std::string> firstTwo{"kept", "older"};
        QCOMPARE(input.Offered, offered ? firstTwo : std::vector<std::string>());
    }
};

QTEST_MAIN(TestRememberedValues)
#include "tst_rememberedvalues.moc"
