// Kept values on disk: private files, whole or not at all, a damaged file refused with its name,
// and forgetting that removes only what the store wrote.

#include "core/Exceptions.h"
#include "platform/StateFolderStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

TRememberedTemplate Kept(const std::string& path, const std::string& value)
{
    return TRememberedTemplate{path, {TRememberedInput{"Is", "a", value, {value}}}};
}

mode_t Mode(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class TestStateFolderStore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        FFolder = FDir->filePath("state/cmdform").toStdString();
    }

    void savedValuesComeBackInPrivateFiles()
    {
        TStateFolderStore store(FFolder);
        QVERIFY(!store.Load("/t.cmdform"));
        store.Save(Kept("/t.cmdform", "\xff value"));
        const std::optional<TRememberedTemplate> loaded = store.Load("/t.cmdform");
        QVERIFY(loaded);
        QCOMPARE(loaded->Inputs.at(0).Value, std::string("\xff value"));
        QCOMPARE(Mode(FFolder), mode_t(0700));
        QCOMPARE(Mode(store.FileFor("/t.cmdform")), mode_t(0600));
        // Nothing but the one file: the temporary file was renamed, not left beside it.
        QCOMPARE(QDir(QString::fromStdString(FFolder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QVERIFY(!store.Load("/other.cmdform"));
    }

    void unusableFileIsRefusedWithItsName_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("cut short") << QByteArray("cmdform kept values 1\npath /t.cmdform\ninput Is") << "is damaged (line 3";
        QTest::newRow("another file") << QByteArray("\x7f" "ELF\x02\x01") << "is damaged (line 1";
        QTest::newRow("empty") << QByteArray() << "is damaged (the file is empty)";
    }

    void unusableFileIsRefusedWithItsName()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        TStateFolderStore store(FFolder);
        store.Save(Kept("/t.cmdform", "x"));
        const std::string file = store.FileFor("/t.cmdform");
        QFile damaged(QString::fromStdString(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(content);
        damaged.close();
        try {
            store.Load("/t.cmdform");
            QFAIL("loaded a damaged file");
        } catch (const Exception& e) {
            const QString message = QString::fromStdString(e.Message());
            QVERIFY2(message.startsWith(QString::fromStdString(file)) && message.contains(error), e.what());
        }
    }

    // A folder or a pipe where the file should be must not hang the dialog's opening.
    void fileThatIsNoFileIsRefused()
    {
        TStateFolderStore store(FFolder);
        QVERIFY(QDir().mkpath(QString::fromStdString(FFolder)));
        const std::string file = store.FileFor("/t.cmdform");
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        QVERIFY_THROWS_EXCEPTION(Exception, store.Load("/t.cmdform"));
    }

    void twoWritersLeaveOneWholeFile()
    {
        TStateFolderStore first(FFolder), second(FFolder), reader(FFolder);
        const std::string big(100000, 'x');
        first.Save(Kept("/t.cmdform", "first" + big));
        std::atomic<bool> stop = false;
        auto write = [&stop, &big](TStateFolderStore& store, const std::string& value) {
            while (!stop)
                store.Save(Kept("/t.cmdform", value + big));
        };
        std::thread one(write, std::ref(first), "first");
        std::thread two(write, std::ref(second), "second");
        QStringList seen;
        for (int i = 0; i < 200; ++i) {
            try {
                const std::optional<TRememberedTemplate> loaded = reader.Load("/t.cmdform");
                const std::string value = loaded ? loaded->Inputs.at(0).Value : "(nothing)";
                if (value != "first" + big && value != "second" + big)
                    seen << QString::fromStdString(value.substr(0, 20));
            } catch (const Exception& e) {
                seen << QString::fromStdString(e.Message());
            }
        }
        stop = true;
        one.join();
        two.join();
        QCOMPARE(seen, QStringList());
        QCOMPARE(QDir(QString::fromStdString(FFolder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void forgettingRemovesOnlyKeptValues()
    {
        TStateFolderStore store(FFolder);
        store.Save(Kept("/a.cmdform", "a"));
        store.Save(Kept("/b.cmdform", "b"));
        const QString foreign = QString::fromStdString(FFolder) + "/notes.txt";
        QFile note(foreign);
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.close();

        store.Forget("/a.cmdform");
        QVERIFY(!store.Load("/a.cmdform"));
        QVERIFY(store.Load("/b.cmdform"));
        store.Forget("/a.cmdform"); // nothing kept: no error
        store.ForgetAll();
        QVERIFY(!store.Load("/b.cmdform"));
        QVERIFY(QFile::exists(foreign));
        TStateFolderStore(FDir->filePath("never made").toStdString()).ForgetAll();
    }

    void folders_data()
    {
        QTest::addColumn<QString>("stateHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_STATE_HOME") << "/s" << "/s/cmdform";
        QTest::newRow("unset: under the home folder") << "" << "/home/u/.local/state/cmdform";
        QTest::newRow("relative: ignored, as the XDG rules say") << "s" << "/home/u/.local/state/cmdform";
    }

    void folders()
    {
        QFETCH(QString, stateHome);
        QFETCH(QString, folder);
        const auto variables = [stateHome](const std::string& name) -> std::optional<std::string> {
            if (name == "HOME")
                return "/home/u";
            if (name == "XDG_STATE_HOME" && !stateHome.isEmpty())
                return stateHome.toStdString();
            return std::nullopt;
        };
        QCOMPARE(QString::fromStdString(DefaultStateFolder(variables)), folder);
    }

private:
    std::unique_ptr<QTemporaryDir> FDir;
    std::string FFolder;
};

QTEST_MAIN(TestStateFolderStore)
#include "tst_statefolderstore.moc"
