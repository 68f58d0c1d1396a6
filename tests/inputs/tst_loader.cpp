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

class TestLoader : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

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
        QTest::newRow("only the first line counts") << QByteArray("ls\nrm -rf /\n") << QByteArray("ls");
        QTest::newRow("CR alone ends the line") << QByteArray("ls\rrm -rf /") << QByteArray("ls");
        QTest::newRow("CR LF ends the line") << QByteArray("ls\r\nrm") << QByteArray("ls");
        QTest::newRow("NUL ends the text") << QByteArray("ls\0rm", 5) << QByteArray("ls");
        QTest::newRow("file starting with a line break") << QByteArray("\nls") << QByteArray("");
        QTest::newRow("literal brackets") << QByteArray("echo <<> <>>") << QByteArray("echo < >");
        QTest::newRow("stray > is dropped") << QByteArray("a > b") << QByteArray("a  b");
        QTest::newRow("definition without bar at the end is dropped")
            << QByteArray("echo hi <Is") << QByteArray("echo hi ");
    }

    void commandFromLiteralText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, command);
        TMainForm form(MakeFakeServices().Services);
        TStringFactory factory(&form, form.RowArea());
        factory.LoadTemplate(WriteTemplate(content).toStdString());
        QCOMPARE(QByteArray::fromStdString(factory.MakeString()), command);
        QCOMPARE(QByteArray::fromStdString(factory.MakeString()), command);
    }

    void expandsVariablesBeforeScanning()
    {
        // A line feed that arrives through a value is a token of its own and leaves the command.
        TMainForm form(MakeFakeServices().Services);
        TStringFactory factory(&form, form.RowArea());
        const std::unique_ptr<TEnvironment> environment = EnvironmentWith({"CMDFORM_LOADER_VALUE=a\nb <<>"});
        factory.SetVariables([&](const std::string& name) { return environment->Lookup(name); });
        factory.LoadTemplate(WriteTemplate("echo %CMDFORM_LOADER_VALUE%").toStdString());
        QCOMPARE(factory.MakeString(), std::string("echo ab <"));
    }

    void longLineComesBackWhole()
    {
        const QByteArray line(200000, 'x');
        TMainForm form(MakeFakeServices().Services);
        TStringFactory factory(&form, form.RowArea());
        factory.LoadTemplate(WriteTemplate(line + "\nnext").toStdString());
        QCOMPARE(QByteArray::fromStdString(factory.MakeString()), line);
    }

    void formIsCaptionedAndFittedWithoutInputs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");

        QTest::newRow("the last extension goes") << "grep.tar.cmdform" << "grep.tar";
        // Qt drops "[*]" from a title as the place of its "modified" mark.
        QTest::newRow("a [*] in the name is shown") << "x[*]y.cmdform" << "x[*]y";
        QTest::newRow("two [*] in a row are shown") << "[*][*].cmdform" << "[*][*]";
    }

    void formIsCaptionedAndFittedWithoutInputs()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        TMainForm form(MakeFakeServices().Services);
        const int width = form.width();
        TStringFactory factory(&form, form.RowArea());
        factory.LoadTemplate(WriteTemplate("ls", file).toStdString());
        form.winId(); // the window that the window system captions
        QCOMPARE(form.windowHandle()->title(), caption);
        QCOMPARE(form.width(), width);
        QCOMPARE(form.height(), form.ButtonPanel->height());
    }

    void unloadableFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing file") << FDir.filePath("none.cmdform")
                                      << QString("Cannot open file \"%1\". No such file or directory")
                                             .arg(FDir.filePath("none.cmdform"));
        QTest::newRow("empty name") << "" << "Cannot open file \"\". No such file or directory";
        QTest::newRow("directory") << FDir.path()
                                   << QString("Cannot open file \"%1\". Is a directory").arg(FDir.path());
        QTest::newRow("empty file") << WriteTemplate("", "empty.cmdform") << "List index out of bounds (0)";
        QTest::newRow("file starting with NUL") << WriteTemplate(QByteArray("\0ls", 3), "nul.cmdform")
                                                << "List index out of bounds (0)";
        QTest::newRow("definition left open after a bar") << WriteTemplate("ls <Is|Name", "open.cmdform")
                                                          << "not exists: >";
    }

    void unloadableFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        TMainForm form(MakeFakeServices().Services);
        const QString title = form.windowTitle();
        TStringFactory factory(&form, form.RowArea());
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
