// Loading template files into a form: which line is used, what the command string becomes, and
// the files and lines that cannot be loaded.

#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/MainForm.h"
#include "core/Exceptions.h"
#include "inputs/StringFactory.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Each test slot builds its own form and factory. FDir is one temporary folder that lives as long
// as the test object, so every template written by the data and test functions lands in it and
// stays until the tests end.
class TestLoader : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Writes the bytes under the given name in FDir and returns the path that WriteTemplateFile
    // gives back. Rows that keep the default name overwrite one another's file. That works only
    // where each row writes and loads in the test function itself.
    QString WriteTemplate(const QByteArray& content, const QString& name = "t.cmdform")
    {
        return WriteTemplateFile(FDir.path(), content, name);
    }

private slots:
    void commandFromLiteralText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("command");

        QTest::newRow("literal line") << QByteArray("ls -l /tmp") << QByteArray("ls -l /tmp");
        // Only the first line is read, so the "rm -rf /" on the second line never reaches the
        // command.
        QTest::newRow("only the first line counts") << QByteArray("ls\nrm -rf /\n") << QByteArray("ls");
        QTest::newRow("CR alone ends the line") << QByteArray("ls\rrm -rf /") << QByteArray("ls");
        QTest::newRow("CR LF ends the line") << QByteArray("ls\r\nrm") << QByteArray("ls");
        // The length 5 is needed: the char* constructor alone would stop at the NUL and give "ls",
        // and the row would test nothing.
        QTest::newRow("NUL ends the text") << QByteArray("ls\0rm", 5) << QByteArray("ls");
        // A line break at the very start leaves an empty first line. It loads and gives an empty
        // command, unlike an empty file, which is refused in unloadableFiles.
        QTest::newRow("file starting with a line break") << QByteArray("\nls") << QByteArray("");
        // "<<>" is a literal "<" and "<>>" a literal ">", so "echo <<> <>>" becomes "echo < >".
        QTest::newRow("literal brackets") << QByteArray("echo <<> <>>") << QByteArray("echo < >");
        // Only the ">" goes; the blanks on both sides of it stay, which is why the result has two.
        QTest::newRow("stray > is dropped") << QByteArray("a > b") << QByteArray("a  b");
        // "<Is" with no bar and no ">" is dropped with everything after it. The same opening
        // followed by a bar is refused instead (see "definition left open after a bar").
        QTest::newRow("definition without bar at the end is dropped")
            << QByteArray("echo hi <Is") << QByteArray("echo hi ");
    }

    // MakeString is called twice to show that building the command leaves the factory able to give
    // the same text again.
    void commandFromLiteralText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, command);
        TMainForm form(MakeFakeServices().Services);
        TStringFactory factory(&form, form.RowArea(), form.TemplateSources());
        factory.LoadTemplate(WriteTemplate(content).toStdString());
        QCOMPARE(QByteArray::fromStdString(factory.MakeString()), command);
        QCOMPARE(QByteArray::fromStdString(factory.MakeString()), command);
    }

    void byteOrderMarks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("refused");

        // Bytes above 0x7F in a file without a mark pass through byte for byte.
        QTest::newRow("plain UTF-8 is read as it is")
            << QByteArray("echo \xC3\xA9") << QByteArray("echo \xC3\xA9") << false;
        // The mark once stayed in the program name: "Cannot run "\xEF\xBB\xBFecho"".
        QTest::newRow("UTF-8 mark at the start is skipped") << QByteArray("\xEF\xBB\xBF"
                                                                          "echo <Is|x|y>")
                                                            << QByteArray("echo y") << false;
        // The three mark bytes are skipped only as the first bytes of the file; anywhere else they
        // are ordinary text.
        QTest::newRow("UTF-8 mark inside the line is text")
            << QByteArray("echo \xEF\xBB\xBF") << QByteArray("echo \xEF\xBB\xBF") << false;
        // Read as bytes, both once gave a dialog without a row: the line ended at the first NUL.
        QTest::newRow("UTF-16 little-endian is refused") << QByteArray("\xFF\xFE"
                                                                       "e\0c\0h\0o\0\n\0",
                                                                       12)
                                                         << QByteArray() << true;
        QTest::newRow("UTF-16 big-endian is refused")
            << QByteArray("\xFE\xFF\0e\0c\0h\0o\0\n", 12) << QByteArray() << true;
    }

    // A row marked refused must throw an Exception naming the path. A row that is not must load
    // and give its command. QVERIFY(!refused) after a load that succeeded fails a refused row.
    void byteOrderMarks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, command);
        QFETCH(bool, refused);
        TMainForm form(MakeFakeServices().Services);
        TStringFactory factory(&form, form.RowArea(), form.TemplateSources());
        const QString path = WriteTemplate(content);
        try {
            factory.LoadTemplate(path.toStdString());
            QVERIFY(!refused);
            QCOMPARE(QByteArray::fromStdString(factory.MakeString()), command);
        } catch (const Exception& e) {
            QVERIFY(refused);
            QCOMPARE(QString::fromStdString(e.Message()), path + " is UTF-16; save it as UTF-8");
        }
    }

    // The environment value replaces %CMDFORM_LOADER_VALUE% before the line is scanned. Its "<<>"
    // is therefore read as template text and gives "<", so the command is "echo " + "a" + "b" + "
    // <".
    void expandsVariablesBeforeScanning()
    {
        // A line feed that arrives through a value is a token of its own and leaves the command.
        TMainForm form(MakeFakeServices(EnvironmentWith({"CMDFORM_LOADER_VALUE=a\nb <<>"})).Services);
        TStringFactory factory(&form, form.RowArea(), form.TemplateSources());
        factory.LoadTemplate(WriteTemplate("echo %CMDFORM_LOADER_VALUE%").toStdString());
        QCOMPARE(factory.MakeString(), std::string("echo ab <"));
    }

    // A first line of 200000 bytes must come back whole. The "\nnext" after it checks that the
    // line still ends at the break.
    void longLineComesBackWhole()
    {
        const QByteArray line(200000, 'x');
        TMainForm form(MakeFakeServices().Services);
        TStringFactory factory(&form, form.RowArea(), form.TemplateSources());
        factory.LoadTemplate(WriteTemplate(line + "\nnext").toStdString());
        QCOMPARE(QByteArray::fromStdString(factory.MakeString()), line);
    }

    void formIsCaptionedAndFittedWithoutInputs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");

        // Only the text after the last dot goes: "grep.tar.cmdform" is captioned "grep.tar".
        QTest::newRow("the last extension goes") << "grep.tar.cmdform" << "grep.tar";
        // Qt drops "[*]" from a title as the place of its "modified" mark.
        QTest::newRow("a [*] in the name is shown") << "x[*]y.cmdform" << "x[*]y";
        QTest::newRow("two [*] in a row are shown") << "[*][*].cmdform" << "[*][*]";
    }

    // The width is read before loading. A template without inputs must leave the width as it was
    // and make the form exactly as tall as its button panel.
    void formIsCaptionedAndFittedWithoutInputs()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        TMainForm form(MakeFakeServices().Services);
        const int width = form.width();
        TStringFactory factory(&form, form.RowArea(), form.TemplateSources());
        factory.LoadTemplate(WriteTemplate("ls", file).toStdString());
        form.winId(); // the window that the window system captions
        QCOMPARE(form.windowHandle()->title(), caption);
        QCOMPARE(form.width(), width);
        QCOMPARE(form.height(), form.ButtonPanel->height());
    }

    // The data function runs for all rows before any test does. So each file written here needs a
    // name of its own, or a later row would overwrite it.
    void unloadableFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing file")
            << FDir.filePath("none.cmdform")
            << QString("Cannot open file \"%1\". No such file or directory").arg(FDir.filePath("none.cmdform"));
        // Named as the caption, %CMDFORM_TEMPLATE% and the remembered values name it: "." and
        // doubled slashes dropped, ".." left, since the folder before it may be a link.
        QTest::newRow("missing file named by the one path rule")
            << FDir.path() + "/x/..//./none.cmdform"
            << QString("Cannot open file \"%1/x/../none.cmdform\". No such file or directory").arg(FDir.path());
        // An empty path fails the same way as a missing file, with the quoted name empty.
        QTest::newRow("empty name") << "" << "Cannot open file \"\". No such file or directory";
        QTest::newRow("directory") << FDir.path()
                                   << QString("Cannot open file \"%1\". Is a directory").arg(FDir.path());
        QTest::newRow("empty file") << WriteTemplate("", "empty.cmdform")
                                    << FDir.filePath("empty.cmdform") + " is empty";
        // Unlike a leading line break, which loads as an empty command, a leading NUL leaves no
        // first line at all. The load is refused, with the path before the message.
        QTest::newRow("file starting with NUL") << WriteTemplate(QByteArray("\0ls", 3), "nul.cmdform")
                                                << FDir.filePath("nul.cmdform") + ": List index out of bounds (0)";
        // The message gives path, line and column: in "ls <Is|Name" the "<" is the fourth
        // character, so it reads ":1:4:", followed by the definition as far as it was read.
        QTest::newRow("definition left open after a bar")
            << WriteTemplate("ls <Is|Name", "open.cmdform")
            << FDir.filePath("open.cmdform")
                   + ":1:4: definition 1 <Is|Name: not exists: >: the definition that starts at column 4 is not closed "
                     "with \">\"";
    }

    // The title is read before the load. A file that cannot be loaded must throw, and must leave
    // the caption as it was.
    void unloadableFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        TMainForm form(MakeFakeServices().Services);
        const QString title = form.windowTitle();
        TStringFactory factory(&form, form.RowArea(), form.TemplateSources());
        try {
            factory.LoadTemplate(path.toStdString());
            QFAIL("loaded");
        } catch (const Exception& e) {
            QCOMPARE(QString::fromStdString(e.Message()), message);
        }
        QCOMPARE(form.windowTitle(), title);
    }
};

QTEST_MAIN(TestLoader)
#include "tst_loader.moc"
