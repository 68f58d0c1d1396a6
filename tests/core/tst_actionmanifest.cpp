// The record of installed actions: every field comes back as written, and a damaged line is
// skipped rather than taken for a file to remove.

#include "core/ActionManifest.h"

#include <QTest>

class TestActionManifest : public QObject {
    Q_OBJECT

private slots:
    void readsBackWhatItWrote()
    {
        const std::vector<TInstalledFile> files{
            {"Pack it", "thunar", "/home/u/.config/Thunar/uca.xml", "cmdform-Pack_20it-1f", true},
            {"tab\there", "nautilus", "/home/u/new\nline/back\\slash", "", false},
            {"Pack it", "caja", "/home/u/.local/share/file-manager/actions/cmdform-Pack_20it.desktop", "", false}};
        QVERIFY(ReadActionManifest(WriteActionManifest(files)) == files);
        QVERIFY(ReadActionManifest(WriteActionManifest({})).empty());
    }

    void skipsDamagedLines()
    {
        const std::string text = "cmdform installed actions 1\n"
                                 "only\ttwo\n"
                                 "\tnautilus\t/p\t\t\n"
                                 "a\tnautilus\t/p\t\t\n"
                                 "b\tdolphin\t/q\t\tcreated";
        const std::vector<TInstalledFile> files = ReadActionManifest(text);
        QCOMPARE(files.size(), size_t(2));
        QCOMPARE(files[0].Path, std::string("/p"));
        QVERIFY(files[1].Created);
    }
};

QTEST_APPLESS_MAIN(TestActionManifest)
#include "tst_actionmanifest.moc"
