// The template's absolute path, the one name the caption, %CMDFORM_TEMPLATE%, the remembered
// values and the open error use.

#include "core/TemplatePath.h"

#include <QTest>

class TestTemplatePath : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a template path and a current folder as raw bytes. Only "." components and
    // repeated slashes are removed, and a relative path is joined to the current folder, so
    // "./a//./t" under "/w/" becomes "/w/a/t" with no doubled slash.
    void absoluteTemplatePath_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("currentFolder");
        QTest::addColumn<QByteArray>("absolute");

        QTest::newRow("relative path goes under the current folder")
            << QByteArray("a/t") << QByteArray("/w") << QByteArray("/w/a/t");
        QTest::newRow("dot components and doubled slashes are dropped")
            << QByteArray("./a//./t") << QByteArray("/w/") << QByteArray("/w/a/t");
        QTest::newRow("absolute path stays")
            << QByteArray("/x/t.cmdform") << QByteArray("/w") << QByteArray("/x/t.cmdform");
        // Removing "x/.." here could name another file when /x is a symbolic link, so ".." is left
        // in the expected result.
        QTest::newRow("dot-dot stays for the system to resolve")
            << QByteArray("/x/../t") << QByteArray("/w") << QByteArray("/x/../t");
        QTest::newRow("bytes that are not UTF-8 are kept")
            << QByteArray("/\xff/t") << QByteArray("/w") << QByteArray("/\xff/t");
        QTest::newRow("no template, no path") << QByteArray("") << QByteArray("/w") << QByteArray("");
        // With an empty current folder an absolute path is still cleaned, while a relative one
        // gives an empty result rather than a relative one.
        QTest::newRow("absolute path without a current folder")
            << QByteArray("/x/./t") << QByteArray("") << QByteArray("/x/t");
        QTest::newRow("relative path without a current folder has none")
            << QByteArray("t") << QByteArray("") << QByteArray("");
    }

    void absoluteTemplatePath()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, currentFolder);
        QFETCH(QByteArray, absolute);
        QCOMPARE(QByteArray::fromStdString(AbsoluteTemplatePath(path.toStdString(), currentFolder.toStdString())),
                 absolute);
    }
};

QTEST_MAIN(TestTemplatePath)
#include "tst_templatepath.moc"
