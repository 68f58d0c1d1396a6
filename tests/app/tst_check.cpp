// --check as a template writer meets it: the real binary's verdict on standard error, its exit
// status, and nothing on standard output.

#include "TemplateFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TRun {
    int Status;
    QByteArray Out;
    QByteArray Err;
};

TRun RunBinary(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The parameters are the only variables a template here may find by number.
    for (const QString& name : environment.keys()) {
        if (!name.isEmpty() && name[0].isDigit())
            environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    process.start(CMDFORM_BINARY, arguments);
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestCheck : public QObject {
    Q_OBJECT

private slots:
    // Each template is written as t1.cmdform, t2.cmdform, … and checked in that order, with the
    // parameters after "--". In the expected text %1, %2, … stand for the files' paths.
    void verdict_data()
    {
        QTest::addColumn<QByteArrayList>("templates");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");

        const QString okLetter =
            "warning: Alt+O goes to this input, not to the OK button; Alt+Enter still shows the command line\n";
        const auto loneGreaterThan = [](const QString& where) {
            return "a lone \">\" in the text " + where + " is left out of the command; <>> writes \">\"";
        };

        QTest::newRow("good template says nothing")
            << QByteArrayList{"grep <Ix|&Ignore case|-i> -e \"<@Is|&Pattern|%1%>\" %2*%"} << QStringList{"a", "b"}
            << 0 << "";
        QTest::newRow("load error names the file and the definition")
            << QByteArrayList{"ls <Is|&Name|a> <Iz|x>"} << QStringList() << 1
            << "cmdform: %1: definition 2 <Iz|x>: IzUnknown Command\n";
        QTest::newRow("menu without entries fails on OK")
            << QByteArrayList{"ls <Im|Mode>"} << QStringList() << 1
            << "cmdform: %1: definition 1 <Im|Mode>: on OK: List index out of bounds (-1)\n";
        QTest::newRow("first menu entry without its value fails on OK")
            << QByteArrayList{"ls <Is|&Name|a> <Im|Mode|Fast>"} << QStringList() << 1
            << "cmdform: %1: definition 2 <Im|Mode|Fast>: on OK: List index out of bounds (0)\n";
        QTest::newRow("first radio button without its value fails on OK")
            << QByteArrayList{"ls <Ir|Level|Low>"} << QStringList() << 1
            << "cmdform: %1: definition 1 <Ir|Level|Low>: on OK: List index out of bounds (0)\n";
        QTest::newRow("later entry without its value is a warning")
            << QByteArrayList{"ls <Im|Mode|Fast|-f|Slow> <Ir|Level|Low|1|High>"} << QStringList() << 0
            << "cmdform: %1: definition 1 <Im|Mode|Fast|-f|Slow>: warning: the last entry has no value: picking it "
               "fails on OK\n"
               "cmdform: %1: definition 2 <Ir|Level|Low|1|High>: warning: the last entry has no value: picking it "
               "fails on OK\n";
        QTest::newRow("text after the kind letter")
            << QByteArrayList{"ls <Is &Name|x> <@Ixx|Hidden|-a> <1>"} << QStringList() << 0
            << "cmdform: %1: definition 1 <Is &Name|x>: warning: \" &Name\" after the kind letter is ignored (a \"|\" "
               "missing?)\n"
               "cmdform: %1: definition 2 <@Ixx|Hidden|-a>: warning: \"x\" after the kind letter is ignored (a \"|\" "
               "missing?)\n";
        QTest::newRow("two inputs on one letter, whatever its case")
            << QByteArrayList{"ls <Is|&Name|a> <Ix|&no color|-n>"} << QStringList() << 0
            << "cmdform: %1: definition 2 <Ix|&no color|-n>: warning: Alt+N is already taken by definition 1\n";
        QTest::newRow("letter of OK")
            << QByteArrayList{"ls <Ix|&Old files|-o>"} << QStringList() << 0
            << "cmdform: %1: definition 1 <Ix|&Old files|-o>: " + okLetter;
        QTest::newRow("letter of Cancel on a radio button")
            << QByteArrayList{"ls <Ir|Level|&Cold|1|Hot|2>"} << QStringList() << 0
            << "cmdform: %1: definition 1 <Ir|Level|&Cold|1|Hot|2>: warning: Alt+C goes to this input, not to the "
               "Cancel button; Escape still cancels\n";
        QTest::newRow("second input on OK's letter clashes with the first")
            << QByteArrayList{"ls <Ix|&Old|-o> <Is|&Output|x>"} << QStringList() << 0
            << "cmdform: %1: definition 1 <Ix|&Old|-o>: " + okLetter
                   + "cmdform: %1: definition 2 <Is|&Output|x>: warning: Alt+O is already taken by definition 1\n";
        QTest::newRow("one letter twice in a radio group")
            << QByteArrayList{"ls <Ir|&Size|S&mall|s|&Medium|m>"} << QStringList() << 0
            << "cmdform: %1: definition 1 <Ir|&Size|S&mall|s|&Medium|m>: warning: Alt+M is taken twice in this "
               "definition\n";
        QTest::newRow("caption lines and && take no letter")
            << QByteArrayList{"ls <It|&Paths> <Is|&Path|.> <Is|Rock && Roll|x> <Ix|&Rock|-r> <1>"} << QStringList()
            << 0 << "";
        QTest::newRow("parameter beyond the ones given")
            << QByteArrayList{"cp \"%1%\" \"<Is|&Target|%2%>\" %3*% %1*% \"%2%\""} << QStringList{"a"} << 0
            << "cmdform: %1: warning: %2% names parameter 2, but 1 was given\n"
               "cmdform: %1: warning: %3*% names parameter 3, but 1 was given\n";
        QTest::newRow("parameter reference without parameters")
            << QByteArrayList{"xdg-open \"<Ip|&File|%1%>\""} << QStringList() << 0
            << "cmdform: %1: warning: %1% names parameter 1, but none was given\n";
        const QString splits = " stands outside double quotes: a blank in it would split it into several arguments; "
                               "write ";
        const QString valueSplits = " in its value stands outside double quotes: a blank in it would split the value "
                                    "into several arguments; write the definition in double quotes, ";
        QTest::newRow("parameter outside quotes, in the text and in values")
            << QByteArrayList{"cp %1% \"%1:dir%/x\" <Is|&Target|%2:name%> \"<Ip|&Source|%1%>\" <2> <Ir|&Which|A|%CMDFORM_DIR%>"}
            << QStringList{"a b", "c"} << 0
            << "cmdform: %1: warning: %1%" + splits + "\"%1%\"\n"
               "cmdform: %1: definition 1 <Is|&Target|%2:name%>: warning: %2:name%" + valueSplits
               + "\"<Is|&Target|%2:name%>\"\n"
                 "cmdform: %1: definition 3 <2>: warning: %1%" + valueSplits + "\"<2>\"\n"
               "cmdform: %1: definition 4 <Ir|&Which|A|%CMDFORM_DIR%>: warning: %CMDFORM_DIR%" + valueSplits
               + "\"<Ir|&Which|A|%CMDFORM_DIR%>\"\n";
        QTest::newRow("starred parameters quote themselves, but not in a field's text")
            << QByteArrayList{"prog %1*% <Im|&Mode|All|%1*%> \"<Is|&Files|%2*%>\""} << QStringList{"a b", "c"} << 0
            << "cmdform: %1: definition 2 <Is|&Files|%2*%>: warning: %2*% in a field's text arrives with its double "
               "quotes, as typed text does; write %2*% outside the definition\n";
        QTest::newRow("lone > in the text")
            << QByteArrayList{"sort >out <Is|&Name|a> > x"} << QStringList() << 0
            << "cmdform: %1: warning: " + loneGreaterThan("before the first definition") + "\n"
               + "cmdform: %1: warning: " + loneGreaterThan("after definition 1") + "\n";
        QTest::newRow("> inside a definition or written as <>> is meant")
            << QByteArrayList{"echo <>> <Is|&Name|\"a>b\">"} << QStringList() << 0 << "";
        QTest::newRow("each file is checked, warnings and errors in file order")
            << QByteArrayList{"ls <Iz|x>", "ls <Is|&Name|a>", "ls <Ix|&Old|-o>", "ls <Im|Mode>"} << QStringList()
            << 1
            << "cmdform: %1: definition 1 <Iz|x>: IzUnknown Command\n"
                   "cmdform: %3: definition 1 <Ix|&Old|-o>: " + okLetter
                   + "cmdform: %4: definition 1 <Im|Mode>: on OK: List index out of bounds (-1)\n";
        QTest::newRow("warning before an error of the same file")
            << QByteArrayList{"ls <Ix|&Old|-o> <Im|Mode>"} << QStringList() << 1
            << "cmdform: %1: definition 1 <Ix|&Old|-o>: " + okLetter
                   + "cmdform: %1: definition 2 <Im|Mode>: on OK: List index out of bounds (-1)\n";
        QTest::newRow("empty file")
            << QByteArrayList{""} << QStringList() << 1 << "cmdform: %1 is empty\n";
    }

    void verdict()
    {
        QFETCH(QByteArrayList, templates);
        QFETCH(QStringList, parameters);
        QFETCH(int, status);
        QFETCH(QString, err);
        QTemporaryDir dir;
        QStringList arguments{"--check"};
        for (qsizetype i = 0; i < templates.size(); ++i) {
            const QString path = WriteTemplateFile(dir.path(), templates[i], QString("t%1.cmdform").arg(i + 1));
            arguments << path;
            err.replace(QString("%%1:").arg(i + 1), path + ":").replace(QString("%%1 ").arg(i + 1), path + " ");
        }
        if (!parameters.isEmpty())
            arguments << "--" << parameters;
        const TRun run = RunBinary(arguments);
        QCOMPARE(QString::fromUtf8(run.Err), err);
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(run.Status, status);
    }

    void missingFileDoesNotStopTheOthers()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.cmdform");
        const QString bad = WriteTemplateFile(dir.path(), "ls <Iq|x>", "bad.cmdform");
        const TRun run = RunBinary({"--check", missing, bad});
        QCOMPARE(QString::fromUtf8(run.Err),
                 QString("cmdform: Cannot open file \"%1\". No such file or directory\n"
                         "cmdform: %2: definition 1 <Iq|x>: IqUnknown Command\n")
                     .arg(missing, bad));
        QCOMPARE(run.Status, 1);
    }
};

QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
