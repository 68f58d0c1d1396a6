// The example templates as shipped: each loads into a dialog whose mnemonics lead to one control
// each, and none of them takes OK's Alt+O or Cancel's Alt+C.

#include "TemplateFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

namespace {

const QString kExamples = QStringLiteral(FIXTURES_DIR "/../../examples");

// Every Alt+letter of the dialog, with the caption that carries it.
QList<QPair<QKeySequence, QString>> Mnemonics(TMainForm* form)
{
    QList<QPair<QKeySequence, QString>> found;
    auto add = [&](const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            found << qMakePair(key, caption);
    };
    for (const QLabel* label : form->findChildren<QLabel*>())
        add(label->text());
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        add(button->text());
    for (const QGroupBox* group : form->findChildren<QGroupBox*>())
        add(group->title());
    return found;
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT

private slots:
    void mnemonicsAreUnambiguous_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList names = QDir(kExamples).entryList({"*.cmdform"}, QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << QDir(kExamples).filePath(name);
    }

    void mnemonicsAreUnambiguous()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        TTemplateFixture t(file.readLine());
        QMap<QKeySequence, QString> owners;
        for (const auto& [key, caption] : Mnemonics(t.Form.get())) {
            QVERIFY2(!owners.contains(key),
                     qPrintable(QString("%1 and %2 share %3").arg(owners.value(key), caption, key.toString())));
            owners.insert(key, caption);
        }
        QVERIFY(owners.contains(QKeySequence::mnemonic("&OK")));
        QVERIFY(owners.contains(QKeySequence::mnemonic("&Cancel")));
    }
};

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
