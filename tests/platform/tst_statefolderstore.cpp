// Remembered values on disk: private files, whole or not at all, a damaged file refused with its
// name, and forgetting that removes only what the store wrote.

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

// Builds a remembered template with one input whose value is also its only history entry.
TRememberedTemplate Remembered(const std::string& path, const std::string& value)
{
    return TRememberedTemplate{path, {TRememberedInput{"Is", "a", value, {value}}}};
}

// Keeps the permission and special bits through 07777 and gives 0 when stat fails, so a missing
// path never matches an expected mode.
mode_t Mode(const std::string& path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class TestStateFolderStore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a new temporary folder; the store's folder lies two levels below it and
        // is not made here, so the store must create it.
        FDir = std::make_unique<QTemporaryDir>();
        FFolder = FDir->filePath("state/cmdform").toStdString();
    }

    void savedValuesComeBackInPrivateFiles()
    {
        TStateFolderStore store(FFolder);
        // With nothing saved, Load gives an empty optional rather than throwing.
        QVERIFY(!store.Load("/t.cmdform"));
        // The 0xFF byte checks that a value which is not valid UTF-8 is saved and loaded
        // unchanged.
        store.Save(Remembered("/t.cmdform", "\xff value"));
        const std::optional<TRememberedTemplate> loaded = store.Load("/t.cmdform");
        QVERIFY(loaded);
        QCOMPARE(loaded->Inputs.at(0).Value, std::string("\xff value"));
        QCOMPARE(Mode(FFolder), mode_t(0700));
        QCOMPARE(Mode(store.FileFor("/t.cmdform")), mode_t(0600));
        // Nothing but the one file: the temporary file was renamed, not left beside it.
        QCOMPARE(QDir(QString::fromStdString(FFolder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // A different template path maps to a different file, so nothing is found for it.
        QVERIFY(!store.Load("/other.cmdform"));
    }

    void unusableFileIsRefusedWithItsName_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("cut short") << QByteArray("cmdform kept values 1\npath /t.cmdform\ninput Is")
                                   << "is damaged (line 3";
        QTest::newRow("another file") << QByteArray("\x7f"
                                                    "ELF\x02\x01")
                                      << "is damaged (line 1";
        // An empty file gets its own wording rather than a line number.
        QTest::newRow("empty") << QByteArray() << "is damaged (the file is empty)";
    }

    void unusableFileIsRefusedWithItsName()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        TStateFolderStore store(FFolder);
        // Saving first creates the folder and the file with their proper modes, so only the
        // content differs between rows.
        store.Save(Remembered("/t.cmdform", "x"));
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
            // The message must start with the file's path and contain the row's phrase; e.what()
            // is printed if it does not.
            QVERIFY2(message.startsWith(QString::fromStdString(file)) && message.contains(error), e.what());
        }
    }

    // A folder or a pipe where the file should be must not hang the dialog's opening.
    void fileThatIsNoFileIsRefused()
    {
        TStateFolderStore store(FFolder);
        QVERIFY(QDir().mkpath(QString::fromStdString(FFolder)));
        const std::string file = store.FileFor("/t.cmdform");
        // Opening a FIFO for reading blocks until a writer appears, so this test hangs rather than
        // fails if Load opens the FIFO as a plain file.
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        QVERIFY_THROWS_EXCEPTION(Exception, store.Load("/t.cmdform"));
    }

    void twoWritersLeaveOneWholeFile()
    {
        // Three stores on one folder act like separate dialogs sharing the same file.
        TStateFolderStore first(FFolder), second(FFolder), reader(FFolder);
        // The 100000-byte padding makes every write long, which widens the window in which a
        // reader could catch a half-written file.
        const std::string big(100000, 'x');
        // Saving before the threads start means the reader never legitimately sees "(nothing)".
        first.Save(Remembered("/t.cmdform", "first" + big));
        std::atomic<bool> stop = false;
        auto write = [&stop, &big](TStateFolderStore& store, const std::string& value) {
            while (!stop)
                store.Save(Remembered("/t.cmdform", value + big));
        };
        // std::ref is needed because the lambda takes the store by non-const reference, which a
        // copied thread argument could not bind to.
        std::thread one(write, std::ref(first), "first");
        std::thread two(write, std::ref(second), "second");
        QStringList seen;
        // Anything other than one of the two complete values, including an exception, is
        // collected; values are cut to 20 characters so a failure prints briefly.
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
        // The writers see stop at the top of their loop, so each finishes its current save before
        // join returns.
        stop = true;
        one.join();
        two.join();
        QCOMPARE(seen, QStringList());
        // After the race only one file remains, so neither writer left a temporary file behind.
        QCOMPARE(QDir(QString::fromStdString(FFolder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Two dialogs of one template saving at once each add to the list the other saved: a save
    // that read the file before the other's rename would drop the other's value.
    void twoWritersLoseNoEntry()
    {
        TStateFolderStore first(FFolder), second(FFolder);
        auto write = [](TStateFolderStore& store, const std::string& name) {
            for (int i = 0; i < 40; ++i) {
                // Update passes the current content to the function and saves what it returns; no
                // entry may be lost while the other store updates the same file.
                store.Update("/t.cmdform", [&](const std::optional<TRememberedTemplate>& current) {
                    // The very first update starts from a new template whose history holds one
                    // empty string, which is the 1 in 1 + 80.
                    TRememberedTemplate remembered = current ? *current : Remembered("/t.cmdform", "");
                    remembered.Inputs.at(0).History.push_back(name + std::to_string(i));
                    return remembered;
                });
            }
        };
        std::thread one(write, std::ref(first), "first");
        std::thread two(write, std::ref(second), "second");
        one.join();
        two.join();
        // Each thread adds 40 entries, so 2 × 40 + 1 = 81; a lost update shows up as fewer.
        QCOMPARE(first.Load("/t.cmdform")->Inputs.at(0).History.size(), size_t(1 + 80));
    }

    void forgettingRemovesOnlyRememberedValues()
    {
        TStateFolderStore store(FFolder);
        store.Save(Remembered("/a.cmdform", "a"));
        store.Save(Remembered("/b.cmdform", "b"));
        const QString folder = QString::fromStdString(FFolder);
        // The user's own files, some named like ours; a crashed save's temporary file is ours.
        // Sorted as QDir::Name sorts them.
        const QStringList foreign{".tmp-of-mine", "0123456789abcdef0123456789ABCDEF.values", "keep.values",
                                  "notes.txt"};
        // Each foreign file and one temporary-looking file are created empty; only the temporary
        // one is expected to be removed.
        for (const QString& name : foreign + QStringList{".tmp-Ab3xY9"}) {
            QFile file(folder + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        store.Forget("/a.cmdform");
        QVERIFY(!store.Load("/a.cmdform"));
        QVERIFY(store.Load("/b.cmdform"));
        // Forgetting a template that has nothing remembered must not throw.
        store.Forget("/a.cmdform"); // nothing remembered: no error
        store.ForgetAll();
        QVERIFY(!store.Load("/b.cmdform"));
        // The sorted listing must equal foreign exactly: the store's files for a and b and the
        // stray temporary file are gone, and every foreign file survives, including those named
        // like the store's.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), foreign);
        // ForgetAll on a folder that was never created must not throw.
        TStateFolderStore(FDir->filePath("never made").toStdString()).ForgetAll();
    }

    void foldersMadeArePrivateWhateverTheUmask_data()
    {
        QTest::addColumn<int>("umask");
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 277, no writing for the owner") << 0277;
    }

    // Under "umask 000" ~/.local and ~/.local/state were made 0777: another user could plant
    // ~/.local/bin/ls, which Debian's ~/.profile puts first in PATH.
    void foldersMadeArePrivateWhateverTheUmask()
    {
        QFETCH(int, umask);
        const QString home = FDir->filePath("home");
        QVERIFY(QDir().mkpath(home));
        // Home is set to 0755 explicitly, so the check below can see that the store left it
        // unchanged.
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // The umask applies to the whole process and is restored right after the save; under 0277,
        // a folder created asking for 0700 gets 0500, so 0700 has to be set after creation.
        const mode_t before = ::umask(static_cast<mode_t>(umask));
        TStateFolderStore store((home + "/.local/state/cmdform").toStdString());
        store.Save(Remembered("/t.cmdform", "x"));
        ::umask(before);
        // Every level the store created, not only its own folder, must end up 0700.
        for (const char* made : {"/.local", "/.local/state", "/.local/state/cmdform"})
            QCOMPARE(Mode((home + made).toStdString()), mode_t(0700));
        QCOMPARE(Mode(home.toStdString()), mode_t(0755)); // not made here: left as it is
        QCOMPARE(Mode(store.FileFor("/t.cmdform")), mode_t(0600));
    }

    // A state folder that is a symbolic link had its target made 0700, written into and, with
    // --forget-all, emptied of a file named like ours.
    void symbolicLinkForAFolderIsRefused()
    {
        const QString elsewhere = FDir->filePath("elsewhere");
        // Only the parent folder is created, leaving the store's own folder free to be made a
        // link.
        QVERIFY(QDir().mkpath(FDir->filePath("state")));
        // The link's target is filled by a store of its own and gets a foreign file beside it.
        TStateFolderStore(elsewhere.toStdString()).Save(Remembered("/t.cmdform", "theirs"));
        QFile keep(elsewhere + "/keep.values");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        // The target is set to 0755, so any change of mode made through the link would show.
        QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QVERIFY(QFile::link(elsewhere, QString::fromStdString(FFolder)));
        const QStringList before = QDir(elsewhere).entryList(QDir::Files | QDir::Hidden);

        // StateFolderRefusal gives the reason as text, or nothing for an acceptable folder;
        // value_or("") makes an accepted folder fail this compare.
        QCOMPARE(StateFolderRefusal(FFolder).value_or(""),
                 FFolder + " is a symbolic link, not a folder of the user's own");
        TStateFolderStore store(FFolder);
        QVERIFY_THROWS_EXCEPTION(Exception, store.Load("/t.cmdform"));
        QVERIFY_THROWS_EXCEPTION(Exception, store.Save(Remembered("/t.cmdform", "x")));
        QVERIFY_THROWS_EXCEPTION(Exception, store.ForgetAll());
        // The listing and the mode are unchanged, so nothing was written, removed or changed
        // through the link.
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), before);
        QCOMPARE(Mode(elsewhere.toStdString()), mode_t(0755));
    }

    void folderOfAnotherUserIsRefused()
    {
        // Only root can chown a folder to another owner, so other runs skip this test.
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QVERIFY(QDir().mkpath(QString::fromStdString(FFolder)));
        // The folder is given to a uid and gid other than the running user's.
        QCOMPARE(::chown(FFolder.c_str(), 65534, 65534), 0);
        QCOMPARE(StateFolderRefusal(FFolder).value_or(""), FFolder + " belongs to another user");
        QVERIFY_THROWS_EXCEPTION(Exception, TStateFolderStore(FFolder).Save(Remembered("/t.cmdform", "x")));
    }

    void folders_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("stateHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_STATE_HOME") << "/home/u" << "/s" << "/s/cmdform";
        QTest::newRow("unset: under the home folder") << "/home/u" << "" << "/home/u/.local/state/cmdform";
        // A relative XDG_STATE_HOME is treated as if it were unset.
        QTest::newRow("relative: ignored, as the XDG rules say") << "/home/u" << "s" << "/home/u/.local/state/cmdform";
        // The values once went to /.local/state/cmdform.
        QTest::newRow("no home folder: none") << "" << "" << "(none)";
        // A relative HOME gives no folder at all, just as a missing HOME does.
        QTest::newRow("relative home folder: none") << "home/u" << "" << "(none)";
    }

    void folders()
    {
        QFETCH(QString, home);
        QFETCH(QString, stateHome);
        QFETCH(QString, folder);
        // Variables are looked up through this function instead of the environment; an empty
        // column leaves that variable unset.
        const auto variables = [home, stateHome](const std::string& name) -> std::optional<std::string> {
            if (name == "HOME" && !home.isEmpty())
                return home.toStdString();
            if (name == "XDG_STATE_HOME" && !stateHome.isEmpty())
                return stateHome.toStdString();
            return std::nullopt;
        };
        // When DefaultStateFolder gives no folder, the compared text is "(none)".
        QCOMPARE(QString::fromStdString(DefaultStateFolder(variables).value_or("(none)")), folder);
    }

private:
    // Replaced in init for each test, which deletes the previous temporary folder.
    std::unique_ptr<QTemporaryDir> FDir;
    std::string FFolder;
};

QTEST_MAIN(TestStateFolderStore)
#include "tst_statefolderstore.moc"
