// A template in a double-byte locale's character set (Shift_JIS here, through a locale named by
// its character set, so no system locale is needed): the rows show the characters the bytes
// stand for, the template's bytes come back unchanged, and typed text goes back in that set.

#include "TemplateFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Shift_JIS bytes. The second byte of ソ and 表 is 0x5C ("\"), that of ポ is 0x7C ("|"): read
// byte by byte, ポ would end a field.
const QByteArray kName("\x96\xBC\x91\x4F");                // 名前
const QByteArray kValue("\x92\x6C\x83\x5C");               // 値ソ
const QByteArray kShow("\x95\x5C\x8E\xA6");                // 表示
const QByteArray kChoose("\x91\x49\x91\xF0");              // 選択
const QByteArray kTable("\x95\x5C");                       // 表
const QByteArray kPo("\x83\x7C");                          // ポ
const QByteArray kRadio("\x83\x89\x83\x57\x83\x49");       // ラジオ
const QByteArray kNew("\x90\x56\x82\xB5\x82\xA2\x83\x5C"); // 新しいソ

QByteArray Definition(const QByteArrayList& fields)
{
    return "<" + fields.join('|') + ">";
}

// Every text the row shows, in the order of its widgets, as "kind:text" joined by blanks.
QString ShownTexts(const QWidget* row)
{
    QStringList shown;
    for (const QWidget* widget : row->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<const QLabel*>(widget))
            shown << "label:" + label->text();
        else if (auto* edit = qobject_cast<const QLineEdit*>(widget); edit && !qobject_cast<QComboBox*>(edit->parent()))
            shown << "edit:" + edit->text();
        else if (auto* check = qobject_cast<const QCheckBox*>(widget))
            shown << "check:" + check->text();
        else if (auto* radio = qobject_cast<const QRadioButton*>(widget))
            shown << "radio:" + radio->text();
        else if (auto* group = qobject_cast<const QGroupBox*>(widget))
            shown << "group:" + group->title();
        else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                shown << "entry:" + combo->itemText(i);
        }
    }
    return shown.join(' ');
}

} // namespace

class TestLocaleCharset : public QObject {
    Q_OBJECT

private slots:
    void rowsShowTheCharactersAndGiveBackTheBytes_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("text field caption and value")
            << Definition({"Is", kName, kValue}) << QString("label:名前 edit:値ソ") << kValue;
        QTest::newRow("check box caption")
            << Definition({"Ix", kShow, "-v", kTable}) << QString("check:表示") << kTable;
        QTest::newRow("combo entry whose trail byte is a bar")
            << Definition({"Ic", kChoose, kPo, kTable}) << QString("label:選択 entry:ポ entry:表") << kPo;
        QTest::newRow("menu entries") << Definition({"Im", kChoose, kTable, "1", kPo, "2"})
                                      << QString("label:選択 entry:表 entry:ポ") << QByteArray("1");
        QTest::newRow("radio title and buttons") << Definition({"Ir", kRadio, kTable, "1", kPo, "2"})
                                                 << QString("group:ラジオ radio:表 radio:ポ") << QByteArray("1");
        QTest::newRow("caption line") << Definition({"It", kShow}) << QString("label:表示") << QByteArray();
        QTest::newRow("bytes Shift_JIS does not hold are shown as their escapes and given back")
            << Definition({"Is", kName, "\x80\xA0z"}) << QString("label:名前 edit:\uEF80\uEFA0z")
            << QByteArray("\x80\xA0z");
        QTest::newRow("a caption shows such bytes as replacement characters")
            << Definition({"Is", "\x80" + kName, "z"}) << QString("label:\uFFFD名前 edit:z") << QByteArray("z");
    }

    void rowsShowTheCharactersAndGiveBackTheBytes()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QFETCH(QByteArray, command);
        TTemplateFixture t(line, "t.cmdform", EnvironmentWith({}), "SHIFT_JIS");
        QCOMPARE(ShownTexts(t.Row(0)), shown);
        QCOMPARE(t.Command(), command);
    }

    void editedFieldKeepsTheBytesItCannotShow_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("erased"); // characters erased at the end with Backspace
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("command");

        // An edit used to turn every byte the locale could not show into the UTF-8 of "�": another file.
        QTest::newRow("a Latin-1 name under UTF-8, its extension changed")
            << QByteArray("UTF-8") << QByteArray("<Is|File|caf\xe9.png>") << 3 << "jpg" << QByteArray("caf\xe9.jpg");
        QTest::newRow("a path field") << QByteArray("UTF-8") << QByteArray("<Ip|File|/tmp/\xe9t\xe9>") << 0 << "2"
                                      << QByteArray("/tmp/\xe9t\xe9"
                                                    "2");
        QTest::newRow("a combo box") << QByteArray("UTF-8") << QByteArray("<Ic|File|caf\xe9|other>") << 0 << "s"
                                     << QByteArray("caf\xe9s");
        QTest::newRow("a UTF-8 sequence cut short, and bytes that start none")
            << QByteArray("UTF-8") << QByteArray("<Is|File|\xe6\x97\xff\xc0\xaf>") << 0 << "x"
            << QByteArray("\xe6\x97\xff\xc0\xafx");
        QTest::newRow("a character that is itself an escape keeps its bytes")
            << QByteArray("UTF-8") << QByteArray("<Is|File|\xee\xbf\xa9>") << 0 << "x" << QByteArray("\xee\xbf\xa9x");
        QTest::newRow("bytes Shift_JIS does not hold, beside its characters")
            << QByteArray("SHIFT_JIS") << Definition({"Is", kName, "\x80\xA0z" + kValue}) << 0 << "x"
            << "\x80\xA0z" + kValue + "x";
    }

    // Each byte a field cannot show is its own character while the text is edited, and that
    // byte again in the command.
    void editedFieldKeepsTheBytesItCannotShow()
    {
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, line);
        QFETCH(int, erased);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        TTemplateFixture t(line, "t.cmdform", EnvironmentWith({}), charset.constData());
        t.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.Form.get()));
        QLineEdit* edit = t.Row(0)->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < erased; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(t.Command(), command);
    }

    void typedTextGoesBackInTheCharset_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("text field") << Definition({"Is", kName, kValue}) << QString("新しいソ") << kNew;
        QTest::newRow("combo box") << Definition({"Ic", kChoose, kTable}) << QString("新しいソ") << kNew;
        QTest::newRow("a character Shift_JIS lacks becomes a question mark")
            << Definition({"Is", kName, kValue}) << QString("a€b") << QByteArray("a?b");
    }

    void typedTextGoesBackInTheCharset()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        TTemplateFixture t(line, "t.cmdform", EnvironmentWith({}), "SHIFT_JIS");
        QLineEdit* edit = t.Row(0)->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setText(typed);
        QCOMPARE(t.Command(), command);
    }
};

QTEST_MAIN(TestLocaleCharset)
#include "tst_localecharset.moc"
