// --check as a template writer meets it: the real binary's verdict on standard error, each with
// its place, its exit status, and on standard output the command line of each good template.

#include "ShellRun.h"
#include "TemplateFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the binary gives back: its exit status and its standard output and standard
// error as raw bytes, which the tests compare byte for byte or after decoding as UTF-8.
struct TRun {
    int Status;
    QByteArray Out;
    QByteArray Err;
};

// Starts CMDFORM_BINARY with the arguments given, in the system environment changed in two ways
// (numbered variables removed, a folder of stub programs put first in PATH), and returns what it
// wrote once it ends or has been killed after 30 seconds.
TRun RunBinary(const QStringList& arguments)
{
    QProcess process;
    // Begins from the whole system environment, so everything but the two changes below reaches
    // the binary as the test run has it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The parameters are the only variables a template here may find by number.
    for (const QString& name : environment.keys()) {
        // The isEmpty test keeps name[0] from reading past an empty key; any variable whose name
        // begins with a digit, such as "1" or "2x", is removed so a template's %1% and the like
        // can only come from the parameters.
        if (!name.isEmpty() && name[0].isDigit())
            environment.remove(name);
    }
    // The programs the templates name are found whatever this machine has installed.
    static QTemporaryDir programs;
    // The programs that the templates in these tests start; "cmdform-no-such-program" and
    // "./no-such-tool" are left out on purpose so their rows get a predictable "Cannot run"
    // warning.
    for (const char* name :
         {"convert", "cp", "echo", "find", "grep", "ls", "prog", "rename", "sort", "tar", "xdg-open"}) {
        // Each stub is an empty file; setPermissions runs only when the open succeeds, and a stub
        // left from an earlier call already has these permissions.
        QFile program(programs.filePath(name));
        if (program.open(QIODevice::WriteOnly))
            program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    // The stub folder goes in front, so a stub wins over an installed program of the same name
    // while the rest of PATH still follows it.
    environment.insert("PATH", programs.path() + ":" + environment.value("PATH"));
    process.setProcessEnvironment(environment);
    process.start(CMDFORM_BINARY, arguments);
    // A binary that hangs is killed after 30 seconds so the test run goes on; whatever it wrote
    // before that is still read below.
    if (!process.waitForFinished(30000))
        process.kill();
    // QProcess keeps the two streams apart by default, so Out holds only the printed command lines
    // and Err only the verdicts.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name without it, and each row runs the real binary once.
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
        QTest::addColumn<QByteArray>("out"); // %DIR%: the templates' folder
        // A QString, because the check decodes the binary's standard error as UTF-8 and replaces
        // the %N placeholders with the paths of the template files.
        QTest::addColumn<QString>("err");

        // Parameters a and b: the unchecked box gives nothing, so "grep  -e" keeps two blanks; %1%
        // gives a; %2*% gives "b" quoted, followed by a blank. Status 0 and an empty standard
        // error.
        QTest::newRow("good template prints its command line alone")
            << QByteArrayList{"grep <Ix|&Ignore case|-i> -e \"<@Is|&Pattern|%1%>\" %2*%"} << QStringList{"a", "b"} << 0
            << QByteArray("grep  -e \"a\" \"b\" \n") << QString();
        QTest::newRow("check box caption written after the kind letter")
            << QByteArrayList{"grep <Ix&Ignore case|-i> foo"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:9: definition 1 <Ix&Ignore case|-i>: List index out of bounds (0): \"&Ignore "
                       "case\" follows the kind letter without a \"|\"; a check box needs a caption and a value: "
                       "<Ix|caption|checked value|unchecked value>\n");
        // "<Is|&Name|a>" takes columns 4 to 15, so the second definition starts at 17 and its
        // unknown letter z stands at column 19.
        QTest::newRow("unknown kind letter")
            << QByteArrayList{"ls <Is|&Name|a> <Iz|x>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:19: definition 2 <Iz|x>: IzUnknown Command: \"Iz\" is no kind: I and one of s p "
                       "c m x r t (\"@\" in front gives it the focus), or the number of an earlier definition\n");
        // Column 6 is the upper-case S; this verdict adds the note about lower case, which the
        // "Iz" verdict lacks.
        QTest::newRow("kind letters are lower case")
            << QByteArrayList{"ls <IS|Name|a>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:6: definition 1 <IS|Name|a>: ISUnknown Command: \"IS\" is no kind: I and one of "
                       "s p c m x r t (\"@\" in front gives it the focus), or the number of an earlier definition; "
                       "kind letters are lower case\n");
        // Column 7 is the "<" of "<>" in "echo a<>b".
        QTest::newRow("empty definition") << QByteArrayList{"echo a<>b"} << QStringList{} << 1 << QByteArray("")
                                          << QString("cmdform: %1:1:7: definition 1 <>: Range check error: an empty "
                                                     "definition; write <<> for a literal \"<\"\n");
        // Column 9 is the "|" where the kind letter should have stood after "<@I".
        QTest::newRow("kind field without its letter")
            << QByteArrayList{"echo <@I|x>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:9: definition 1 <@I|x>: Range check error: \"@I\" has no kind letter: a "
                       "definition starts with I and one of s p c m x r t (\"@\" in front gives it the focus), or the "
                       "number of an earlier definition\n");
        // An unclosed definition is reported at its own "<", column 6, not at the end of the line.
        QTest::newRow("definition not closed at the end of the line")
            << QByteArrayList{"echo <Is|&Name|x"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:6: definition 1 <Is|&Name|x: not exists: >: the definition that starts at column "
                       "6 is not closed with \">\"\n");
        // Column 16 is the double quote inside the definition; the message still names column 6,
        // where the definition starts.
        QTest::newRow("quote in a definition that is never closed")
            << QByteArrayList{"echo <Is|&Name|\"x> y"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:16: definition 1 <Is|&Name|\"x> y: not exists: >: the definition that starts at "
                       "column 6 is not closed with \">\"; the double quote here opens a stretch that runs to the end "
                       "of the line, in which \">\" closes nothing\n");
        // Column 7 is the second "<"; the message shows how to write a literal "<" before a
        // definition.
        QTest::newRow("two < in a row before a definition")
            << QByteArrayList{"echo <<Is|x>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:7: definition 1 <<Is|x>: <IsUnknown Command: <<> stands for \"<\" only as a "
                       "whole; to write \"<\" before a definition, write <<><Is|x>\n");
        // Column 39 is the 7: the three definitions before it take columns 6 to 14, 16 to 25 and
        // 27 to 36, and the caption <It|Files> counts as one of the three.
        QTest::newRow("back-reference beyond the definitions before it")
            << QByteArrayList{"echo <Is|&A|a> <It|Files> <Ix|&B|-b> <7>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:39: definition 4 <7>: no input 7: there are only 3 definitions before this one; "
                       "back-references count every definition, captions included\n");
        // Column 18 is the blank after the 1 in "<1 >", the text that makes the number invalid.
        QTest::newRow("back-reference with text after the number")
            << QByteArrayList{"echo <Is|&A|a> <1 >"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:18: definition 2 <1 >: '1 ' is not a valid integer value: a back-reference is "
                       "the number of an earlier definition and nothing else; a \"|\" separates the fields\n");
        // Column 16 is the q: é counts as one character and %1% as three, however long the
        // parameter it stands for.
        QTest::newRow("column counts characters, as written before expansion")
            << QByteArrayList{"echo \"%1%\" é <Iq|x>"} << QStringList{"a long parameter"} << 1 << QByteArray("")
            << QString("cmdform: %1:1:16: definition 1 <Iq|x>: IqUnknown Command: \"Iq\" is no kind: I and one of s p "
                       "c m x r t (\"@\" in front gives it the focus), or the number of an earlier definition\n");
        // The parameter "x>y" would bring a ">" after expansion, yet the definition is still
        // unclosed, since the check reads the template as written.
        QTest::newRow("definition quoted as written, not as expanded")
            << QByteArrayList{"echo <Is|&A|%1%"} << QStringList{"x>y"} << 1 << QByteArray("")
            << QString("cmdform: %1:1:6: definition 1 <Is|&A|%1%: not exists: >: the definition that starts at column "
                       "6 is not closed with \">\"\n");
        // Only the first line matters, so a blank first line is an error at 1:1 even though the
        // second line is a good template.
        QTest::newRow("blank first line") << QByteArrayList{"\nls <Is|&Name|a>"} << QStringList{} << 1 << QByteArray("")
                                          << QString("cmdform: %1:1:1: the first line is blank: only the first line is "
                                                     "the template, so OK would run nothing (Cannot run \"\")\n");
        QTest::newRow("comment as the first line")
            << QByteArrayList{"# resize images"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:1: the first line starts with \"#\": only the first line is the template, so it "
                       "cannot begin with a comment; OK would try to run a program named \"#\"\n");
        // Only a warning: status 0, and the line is printed with its open quote, which takes "a
        // rest" into one argument.
        QTest::newRow("double quote never closed")
            << QByteArrayList{"echo \"<Is|&Name|a> rest"} << QStringList{} << 0 << QByteArray("echo \"a rest\n")
            << QString("cmdform: %1:1:6: warning: this double quote is never closed: it takes the rest of the line "
                       "into one argument\n");
        // Columns 8 and 36 are the opening single quotes: "rename 's/ /_/g' " takes 17 characters
        // and the quoted definition 17 more, then a blank.
        QTest::newRow("single quotes as a shell would use them")
            << QByteArrayList{"rename 's/ /_/g' \"<Ip|&Files|%1%>\" 'x'"} << QStringList{"a"} << 0
            << QByteArray("rename 's/ /_/g' \"a\" 'x'\n")
            << QString("cmdform: %1:1:8: warning: 's/ /_/g' is split at its blanks and its single quotes reach the "
                       "program: cmdform passes \"'\" as an ordinary character; write \"s/ /_/g\"\ncmdform: %1:1:36: "
                       "warning: 'x' reaches the program with its single quotes: cmdform passes \"'\" as an ordinary "
                       "character; write \"x\"\n");
        // A single quote inside a word draws no warning, unlike the quoted words of the row above.
        QTest::newRow("apostrophes inside words are text")
            << QByteArrayList{"echo don't <Is|&Name|it's>"} << QStringList{} << 0 << QByteArray("echo don't it's\n")
            << QString();
        // The first ">" after "file|" closes the definition; the first entry, screen, has an empty
        // value, so what is left is "sort out.txt", and the last ">", at column 35, is dropped
        // with a warning.
        QTest::newRow("> inside an entry closes the definition")
            << QByteArrayList{"sort <Im|&To|screen||file|>out.txt>"} << QStringList{} << 0
            << QByteArray("sort out.txt\n")
            << QString("cmdform: %1:1:35: warning: a lone \">\" in the text after definition 1 is left out of the "
                       "command; if it belongs to definition 1, which the \">\" before it closed, write that entry in "
                       "double quotes (\">\" inside them stays text; <>> works only outside definitions)\n");
        // A program that cannot be found in PATH is only a warning with no column: status 0, and
        // the line is still printed.
        QTest::newRow("program that is not there")
            << QByteArrayList{"cmdform-no-such-program \"<Is|&Name|a>\""} << QStringList{} << 0
            << QByteArray("cmdform-no-such-program \"a\"\n")
            << QString("cmdform: %1: warning: Cannot run \"cmdform-no-such-program\": not found in PATH\n");
        QTest::newRow("program as a path that is not there")
            << QByteArrayList{"./no-such-tool <Is|&Name|a>"} << QStringList{} << 0 << QByteArray("./no-such-tool a\n")
            << QString("cmdform: %1: warning: Cannot run \"./no-such-tool\": No such file or directory\n");
        // A menu with no entries fails when OK would pick from it (index -1): status 1 and nothing
        // on standard output.
        QTest::newRow("menu without entries fails on OK")
            << QByteArrayList{"ls <Im|Mode>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:4: definition 1 <Im|Mode>: on OK: List index out of bounds (-1)\n");
        QTest::newRow("first menu entry without its value fails on OK")
            << QByteArrayList{"ls <Is|&Name|a> <Im|Mode|Fast>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:17: definition 2 <Im|Mode|Fast>: on OK: List index out of bounds (0)\n");
        QTest::newRow("first radio button without its value fails on OK")
            << QByteArrayList{"ls <Ir|Level|Low>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:4: definition 1 <Ir|Level|Low>: on OK: List index out of bounds (0)\n");
        // Only a last entry without a value is a warning, since the first entry, which is picked
        // by default, still has its value: -f and 1.
        QTest::newRow("later entry without its value is a warning")
            << QByteArrayList{"ls <Im|Mode|Fast|-f|Slow> <Ir|Level|Low|1|High>"} << QStringList{} << 0
            << QByteArray("ls -f 1\n")
            << QString("cmdform: %1:1:4: definition 1 <Im|Mode|Fast|-f|Slow>: warning: the last entry has no value: "
                       "picking it fails on OK\ncmdform: %1:1:27: definition 2 <Ir|Level|Low|1|High>: warning: the "
                       "last entry has no value: picking it fails on OK\n");
        // Stray text after the kind letter is ignored with a warning, and the template still
        // passes with status 0.
        QTest::newRow("text after the kind letter")
            << QByteArrayList{"ls <Is &Name|x> <@Ixx|Hidden|-a> <1>"} << QStringList{} << 0 << QByteArray("ls   \n")
            << QString("cmdform: %1:1:4: definition 1 <Is &Name|x>: warning: \" &Name\" after the kind letter is "
                       "ignored (a \"|\" missing?)\ncmdform: %1:1:17: definition 2 <@Ixx|Hidden|-a>: warning: \"x\" "
                       "after the kind letter is ignored (a \"|\" missing?)\n");
        // &Name and &no color clash on N; the letter's case does not matter.
        QTest::newRow("two inputs on one letter, whatever its case")
            << QByteArrayList{"ls <Is|&Name|a> <Ix|&no color|-n>"} << QStringList{} << 0 << QByteArray("ls a \n")
            << QString("cmdform: %1:1:17: definition 2 <Ix|&no color|-n>: warning: Alt+N is already taken by "
                       "definition 1\n");
        // O is the OK button's letter and, in the next row, C is Cancel's; each is a warning that
        // names what still works.
        QTest::newRow("letter of OK")
            << QByteArrayList{"ls <Ix|&Old files|-o>"} << QStringList{} << 0 << QByteArray("ls \n")
            << QString("cmdform: %1:1:4: definition 1 <Ix|&Old files|-o>: warning: Alt+O goes to this input, not to "
                       "the OK button; Alt+Enter still shows the command line\n");
        QTest::newRow("letter of Cancel on a radio button")
            << QByteArrayList{"ls <Ir|Level|&Cold|1|Hot|2>"} << QStringList{} << 0 << QByteArray("ls 1\n")
            << QString("cmdform: %1:1:4: definition 1 <Ir|Level|&Cold|1|Hot|2>: warning: Alt+C goes to this input, not "
                       "to the Cancel button; Escape still cancels\n");
        // Both warnings come, in the order of the definitions: first the clash with OK, then the
        // clash with definition 1.
        QTest::newRow("second input on OK's letter clashes with the first")
            << QByteArrayList{"ls <Ix|&Old|-o> <Is|&Output|x>"} << QStringList{} << 0 << QByteArray("ls  x\n")
            << QString("cmdform: %1:1:4: definition 1 <Ix|&Old|-o>: warning: Alt+O goes to this input, not to the OK "
                       "button; Alt+Enter still shows the command line\ncmdform: %1:1:17: definition 2 <Is|&Output|x>: "
                       "warning: Alt+O is already taken by definition 1\n");
        QTest::newRow("one letter twice in a radio group")
            << QByteArrayList{"ls <Ir|&Size|S&mall|s|&Medium|m>"} << QStringList{} << 0 << QByteArray("ls s\n")
            << QString("cmdform: %1:1:4: definition 1 <Ir|&Size|S&mall|s|&Medium|m>: warning: Alt+M is taken twice in "
                       "this definition\n");
        // A caption line (It) takes no letter and "&&" is a literal ampersand, so this row draws
        // no warning at all.
        QTest::newRow("caption lines and && take no letter")
            << QByteArrayList{"ls <It|&Paths> <Is|&Path|.> <Is|Rock && Roll|x> <Ix|&Rock|-r> <1>"} << QStringList{} << 0
            << QByteArray("ls  . x  \n") << QString();
        // With one parameter, a: %2% and %3*% stay as written, %1*% becomes "a" followed by a
        // blank, and each missing number draws its own warning.
        QTest::newRow("parameter beyond the ones given")
            << QByteArrayList{"cp \"%1%\" \"<Is|&Target|%2%>\" %3*% %1*% \"%2%\""} << QStringList{"a"} << 0
            << QByteArray("cp \"a\" \"%2%\" %3*% \"a\"  \"%2%\"\n")
            << QString("cmdform: %1: warning: %2% names parameter 2, but 1 was given\ncmdform: %1: warning: %3*% names "
                       "parameter 3, but 1 was given\n");
        QTest::newRow("parameter reference without parameters")
            << QByteArrayList{"xdg-open \"<Ip|&File|%1%>\""} << QStringList{} << 0 << QByteArray("xdg-open \"%1%\"\n")
            << QString("cmdform: %1: warning: %1% names parameter 1, but none was given\n");
        // With "a b" and "c": %1:dir% of "a b" is "." as it has no folder, %2:name% of c is c, <2>
        // repeats the value of definition 2, and %CMDFORM_DIR% is the templates' folder, which
        // verdict puts in for %DIR%.
        QTest::newRow("parameter outside quotes, in the text and in values")
            << QByteArrayList{"cp %1% \"%1:dir%/x\" <Is|&Target|%2:name%> \"<Ip|&Source|%1%>\" <2> "
                              "<Ir|&Which|A|%CMDFORM_DIR%>"}
            << QStringList{"a b", "c"} << 0 << QByteArray("cp a b \"./x\" c \"a b\" a b %DIR%\n")
            << QString(
                   "cmdform: %1: warning: %1% stands outside double quotes: a blank in it would split it into several "
                   "arguments; write \"%1%\"\ncmdform: %1:1:20: definition 1 <Is|&Target|%2:name%>: warning: %2:name% "
                   "in its value stands outside double quotes: a blank in it would split the value into several "
                   "arguments; write the definition in double quotes, \"<Is|&Target|%2:name%>\"\ncmdform: %1:1:61: "
                   "definition 3 <2>: warning: %1% in its value stands outside double quotes: a blank in it would "
                   "split the value into several arguments; write the definition in double quotes, \"<2>\"\ncmdform: "
                   "%1:1:65: definition 4 <Ir|&Which|A|%CMDFORM_DIR%>: warning: %CMDFORM_DIR% in its value stands "
                   "outside double quotes: a blank in it would split the value into several arguments; write the "
                   "definition in double quotes, \"<Ir|&Which|A|%CMDFORM_DIR%>\"\n");
        // %1*% gives each parameter quoted, in the text or in a menu value, but in the field's
        // text of definition 3 the quotes of "c" are doubled as typed text's are, giving """c"".
        QTest::newRow("starred parameters quote themselves, but not in a field's text")
            << QByteArrayList{"prog %1*% <Im|&Mode|All|%1*%> \"<Is|&Files|%2*%>\""} << QStringList{"a b", "c"} << 0
            << QByteArray("prog \"a b\" \"c\"  \"a b\" \"c\"  \"\"\"c\"\" \"\n")
            << QString("cmdform: %1:1:32: definition 2 <Is|&Files|%2*%>: warning: %2*% in a field's text arrives with "
                       "its double quotes, as typed text does; write %2*% outside the definition\n");
        // Lone ">" at columns 6 and 24 are each dropped with a warning; "out" and "x" stay as
        // ordinary words.
        QTest::newRow("lone > in the text")
            << QByteArrayList{"sort >out <Is|&Name|a> > x"} << QStringList{} << 0 << QByteArray("sort out a  x\n")
            << QString("cmdform: %1:1:6: warning: a lone \">\" in the text before the first definition is left out of "
                       "the command; <>> writes \">\"\ncmdform: %1:1:24: warning: a lone \">\" in the text after "
                       "definition 1 is left out of the command; <>> writes \">\"\n");
        // <>> gives ">", and a ">" inside double quotes stays part of the field's value; cmdform
        // doubles the value's quotes, giving """a>b""".
        QTest::newRow("> inside a definition or written as <>> is meant")
            << QByteArrayList{"echo <>> <Is|&Name|\"a>b\">"} << QStringList{} << 0
            << QByteArray("echo > \"\"\"a>b\"\"\"\n") << QString();
        // t2 prints "ls a" silently and t3 prints "ls " with its warning; t1 and t4 fail, so the
        // status is 1, and the messages follow the order of the files.
        QTest::newRow("each file is checked, warnings and errors in file order")
            << QByteArrayList{"ls <Iz|x>", "ls <Is|&Name|a>", "ls <Ix|&Old|-o>", "ls <Im|Mode>"} << QStringList{} << 1
            << QByteArray("ls a\nls \n")
            << QString("cmdform: %1:1:6: definition 1 <Iz|x>: IzUnknown Command: \"Iz\" is no kind: I and one of s p c "
                       "m x r t (\"@\" in front gives it the focus), or the number of an earlier definition\ncmdform: "
                       "%3:1:4: definition 1 <Ix|&Old|-o>: warning: Alt+O goes to this input, not to the OK button; "
                       "Alt+Enter still shows the command line\ncmdform: %4:1:4: definition 1 <Im|Mode>: on OK: List "
                       "index out of bounds (-1)\n");
        // In one file a warning found before the error is still printed, but the file fails, so
        // nothing goes to standard output.
        QTest::newRow("warning before an error of the same file")
            << QByteArrayList{"ls <Ix|&Old|-o> <Im|Mode>"} << QStringList{} << 1 << QByteArray("")
            << QString("cmdform: %1:1:4: definition 1 <Ix|&Old|-o>: warning: Alt+O goes to this input, not to the OK "
                       "button; Alt+Enter still shows the command line\ncmdform: %1:1:17: definition 2 <Im|Mode>: on "
                       "OK: List index out of bounds (-1)\n");
        // The only message with no colon after the path, which is why verdict also replaces "%N "
        // followed by a blank.
        QTest::newRow("empty file") << QByteArrayList{""} << QStringList{} << 1 << QByteArray("")
                                    << QString("cmdform: %1 is empty\n");
    }

    // Writes each row's templates into a new temporary folder, runs --check on them and compares
    // standard error, then standard output, then the status.
    void verdict()
    {
        QFETCH(QByteArrayList, templates);
        QFETCH(QStringList, parameters);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        QStringList arguments{"--check"};
        for (qsizetype i = 0; i < templates.size(); ++i) {
            const QString path = WriteTemplateFile(dir.path(), templates[i], QString("t%1.cmdform").arg(i + 1));
            arguments << path;
            // QString("%%1:").arg(1) gives "%1:", so for the first file both "%1:" and "%1 "
            // become its path; the second form covers the "is empty" message.
            err.replace(QString("%%1:").arg(i + 1), path + ":").replace(QString("%%1 ").arg(i + 1), path + " ");
        }
        // "--" goes on only when there are parameters, so the rows without any also check a
        // command line that has none.
        if (!parameters.isEmpty())
            arguments << "--" << parameters;
        const TRun run = RunBinary(arguments);
        QCOMPARE(QString::fromUtf8(run.Err), err);
        // %DIR% is the temporary folder in local file-name bytes, as %CMDFORM_DIR% prints it in
        // the row with the radio group.
        QCOMPARE(run.Out, out.replace("%DIR%", QFile::encodeName(dir.path())));
        QCOMPARE(run.Status, status);
    }

    // The printed line, pasted into a shell, gives the program and arguments OK would start,
    // however hostile the values; cmdform's own quoting ("" in quotes) would not. Bytes that are
    // no UTF-8 come from the template, which is read as bytes.
    void printForShellGivesTheVectorBack()
    {
        QTemporaryDir dir;
        const QString path = WriteTemplateFile(
            dir.path(), "printf \"[%s]\\n\" \"<Is|&Title|%1%>\" %2*% \"caf\xE9 \xFF\xFE\"", "shell.cmdform");
        // The values carry an ampersand, double and single quotes, $, backticks, a backslash, a
        // "!", a leading "-n", a newline and an empty string, each of which must come back
        // unchanged.
        const QByteArrayList values{"Q&A \"draft\".md", "$HOME `id` \\ !x 'q'", "-n\nsecond line", ""};
        QStringList arguments{"--check", "--print=shell", path, "--"};
        for (const QByteArray& value : values)
            arguments << QString::fromUtf8(value);
        const TRun run = RunBinary(arguments);
        // Hostile values alone draw no warning, because every parameter reference in this template
        // is quoted.
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Out.endsWith('\n'));
        // The expected vector is the program, the format, the Title value (%1%), then %2*%, which
        // gives values 2 to 4 as separate arguments, the empty one included, and last the
        // template's own non-UTF-8 bytes.
        QCOMPARE(PrintedByShell(run.Out.chopped(1)),
                 Bracketed(QByteArrayList{"printf", "[%s]\\n"} + values + QByteArrayList{"caf\xE9 \xFF\xFE"}));
    }

    // --check --each: the line of every run, each for its own parameter, and warnings about what
    // one parameter per run cannot fill. In the expected text %1 stands for the file's path.
    void eachVerdict_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");

        // "/p/a.png" has dir /p and stem a, giving "/p/a.jpg"; "q\"uote.gif" has no folder, so its
        // dir is ".", and its quote is doubled in both arguments.
        QTest::newRow("a line per run, each for its own parameter")
            << QByteArray("convert \"<Ip|&In|%1%>\" \"<Ip|&Save as|%1:dir%/%1:stem%.jpg>\"")
            << QStringList{"/p/a.png", "/p/b c.png", "q\"uote.gif"}
            << QByteArray("convert \"/p/a.png\" \"/p/a.jpg\"\nconvert \"/p/b c.png\" \"/p/b c.jpg\"\n"
                          "convert \"q\"\"uote.gif\" \"./q\"\"uote.jpg\"\n")
            << QString();
        // Each unreachable reference is warned about once, however many runs there are, and is
        // left as written in every line.
        QTest::newRow("%2% and later reach every run as written")
            << QByteArray("cp \"%1%\" \"%2%\" \"%3:dir%\"") << QStringList{"a", "b"}
            << QByteArray("cp \"a\" \"%2%\" \"%3:dir%\"\ncp \"b\" \"%2%\" \"%3:dir%\"\n")
            << QString("cmdform: %1: warning: %2% names parameter 2, but with --each every run has one parameter, %1%: "
                       "it reaches each command as written\ncmdform: %1: warning: %3:dir% names parameter 3, but with "
                       "--each every run has one parameter, %1%: it reaches each command as written\n");
        // In each run %1*% is that run's parameter alone, quoted, with a blank after it.
        QTest::newRow("%1*% is one parameter in each run")
            << QByteArray("tar -cf x.tar %1*%") << QStringList{"a", "b c"}
            << QByteArray("tar -cf x.tar \"a\" \ntar -cf x.tar \"b c\" \n")
            << QString("cmdform: %1: warning: %1*% with --each is the run's own parameter alone, quoted, not every "
                       "parameter given\n");
        QTest::newRow("one parameter, one line")
            << QByteArray("echo \"%1%\"") << QStringList{"only"} << QByteArray("echo \"only\"\n") << QString();
    }

    // Every row here succeeds, so the status is always 0; there is one file, so only "%1:" needs
    // its path.
    void eachVerdict()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, parameters);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString path = WriteTemplateFile(dir.path(), line, "each.cmdform");
        const TRun run = RunBinary(QStringList{"--check", "--each", path, "--"} << parameters);
        QCOMPARE(QString::fromUtf8(run.Err), err.replace("%1:", path + ":"));
        QCOMPARE(run.Out, out);
        QCOMPARE(run.Status, 0);
    }

    // A file manager hands over ten thousand files: every run's line is built, each right. How
    // long it takes is measured outside the tests (the report of --each's work gives the figure).
    void tenThousandParameters()
    {
        QTemporaryDir dir;
        const QString path =
            WriteTemplateFile(dir.path(), "convert \"<Ip|&In|%1%>\" \"<Ip|&Save as|%1:dir%/%1:stem%.jpg>\"", "big.cmdform");
        QStringList parameters;
        QByteArray expected;
        for (int i = 0; i < 10000; ++i) {
            // i % 37 gives 37 folders, "/data/photos/00 holiday" to "/data/photos/36 holiday",
            // each 23 characters.
            const QString folder = QString("/data/photos/%1 holiday").arg(i % 37, 2, 10, QChar('0'));
            const QString stem = QString("img %1 of a long series").arg(i, 5, 10, QChar('0'));
            QString file = folder + "/" + stem + ".png";
            // The x's go at the start of the file name, right after the folder's "/": for i = 1
            // the file is 23 + 1 + 26 + 4 = 54 characters, so six x's make 60.
            file.insert(folder.size() + 1, QString(60 - file.size(), 'x'));
            QCOMPARE(file.size(), 60);
            parameters << file;
            // Only ".png" changes, so the folder and stem match what %1:dir%/%1:stem%.jpg builds
            // from the same file.
            const QString jpg = file.left(file.size() - 4) + ".jpg";
            expected += ("convert \"" + file + "\" \"" + jpg + "\"\n").toUtf8();
        }
        const TRun run = RunBinary(QStringList{"--check", "--each", path, "--"} << parameters);
        QCOMPARE(QString::fromUtf8(run.Err), QString());
        QCOMPARE(run.Status, 0);
        // The count of lines is checked on its own before the full text, so a lost or extra line
        // shows up plainly.
        QCOMPARE(run.Out.count('\n'), 10000);
        QCOMPARE(run.Out, expected);
    }

    // The shipped examples, opened with a file as a file manager opens them, draw no warning.
    void examplesAreSilent()
    {
        QStringList arguments{"--check"};
        // FIXTURES_DIR comes from the build; the examples folder is two levels above it, and
        // entryList returns its files in name order.
        const QDir examples(FIXTURES_DIR "/../../examples");
        for (const QString& name : examples.entryList({"*.cmdform"}, QDir::Files, QDir::Name))
            arguments << examples.filePath(name);
        // With no example found the test would check nothing, so an empty folder fails here
        // instead.
        QVERIFY(arguments.size() > 1);
        // The << appends to arguments itself, so after this line it also holds "--" and the file;
        // with four examples it has seven entries.
        const TRun run = RunBinary(arguments << "--" << "holiday photo.png");
        QCOMPARE(QString::fromUtf8(run.Err), QString());
        QCOMPARE(run.Status, 0);
        // Each example prints one line, so the lines number the entries minus "--check", "--" and
        // the file: seven entries, four lines.
        QCOMPARE(run.Out.count('\n'), arguments.size() - 3);
    }

    // A file that cannot be opened is reported first, in argument order, and the next file is
    // still checked; its column 6 is the q of "ls <Iq|x>".
    void missingFileDoesNotStopTheOthers()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.cmdform");
        const QString bad = WriteTemplateFile(dir.path(), "ls <Iq|x>", "bad.cmdform");
        const TRun run = RunBinary({"--check", missing, bad});
        QCOMPARE(QString::fromUtf8(run.Err),
                 QString("cmdform: Cannot open file \"%1\". No such file or directory\n"
                         "cmdform: %2:1:6: definition 1 <Iq|x>: IqUnknown Command: \"Iq\" is no kind: I and one of "
                         "s p c m x r t (\"@\" in front gives it the focus), or the number of an earlier definition\n")
                     .arg(missing, bad));
        QCOMPARE(run.Status, 1);
    }
};

// These tests start the binary in a process and show no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
