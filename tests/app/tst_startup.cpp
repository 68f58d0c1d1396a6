// Start-up: publishing the parameters, and the paths that report an error instead of a dialog.

#include "FakeServices.h"
#include "TemplateFile.h"

#include "app/Startup.h"
#include "core/Environment.h"
#include "platform/ProcessEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

std::vector<std::string> Args(const QStringList& list)
{
    std::vector<std::string> args;
    for (const QString& arg : list)
        args.push_back(arg.toStdString());
    return args;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // The variables were once written with setenv while Qt's threads read the environment with
    // getenv, which crashed now and then; publishing must leave the process environment alone.
    void publishesParametersWithoutChangingTheProcessEnvironment()
    {
        const QByteArray before = qgetenv("1");
        const TFakeProcessEnvironment process({"1=inherited", "3=inherited", "PATH=/usr/bin"});
        const std::unique_ptr<TEnvironment> environment = PublishParameters(Args({"t.txt", "alpha", "b c"}), process);
        QCOMPARE(environment->Variable("1"), std::optional<std::string>("alpha"));
        QCOMPARE(environment->Variable("1*"), std::optional<std::string>("\"alpha\" \"b c\" "));
        QCOMPARE(environment->Variable("3"), std::optional<std::string>("inherited"));
        QCOMPARE(environment->Variable("PATH"), std::optional<std::string>("/usr/bin"));
        QCOMPARE(qgetenv("1"), before);
        QVERIFY(!qEnvironmentVariableIsSet("1*"));

        const std::unique_ptr<TEnvironment> real = PublishParameters(Args({"t.txt", "alpha"}), TLinuxProcessEnvironment());
        QCOMPARE(real->Variable("PATH"), TLinuxProcessEnvironment().GetEnvironmentVariable("PATH"));
    }

    void errorsAreReportedAndNoDialogOpens_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");

        QTest::newRow("missing file") << QByteArray() << "Cannot open file \"%1\". No such file or directory";
        QTest::newRow("unknown kind") << QByteArray("ls <Iz|x>") << "IzUnknown Command";
        QTest::newRow("definition left open") << QByteArray("ls <Is|x") << "not exists: >";
        QTest::newRow("check box without its value") << QByteArray("ls <Ix|Verbose>")
                                                     << "List index out of bounds (0)";
        QTest::newRow("too few fields") << QByteArray("ls <Ir|Level>")
                                        << "Ir: needs at least 2 fields after the kind field";
        QTest::newRow("empty file") << QByteArray("\0", 1) << "List index out of bounds (0)";
    }

    void errorsAreReportedAndNoDialogOpens()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = content.isNull() ? dir.filePath("t.cmdform") : WriteTemplateFile(dir.path(), content);

        bool dialogShown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        watch.start(10);

        QStringList reports;
        const int status = RunStartup(Args({path}), [&](const std::string& text) {
            reports << QString::fromStdString(text);
        });
        QCOMPARE(status, 1);
        QVERIFY(!dialogShown);
        QCOMPARE(reports, QStringList{message.arg(path)});
    }

    void closedDialogExitsWithZero()
    {
        QTemporaryDir dir;
        const QString path = WriteTemplateFile(dir.path(), "ls -l\n", "plain.cmdform");

        QString caption;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            caption = modal->windowTitle();
            modal->close();
        });
        QStringList reports;
        QCOMPARE(RunStartup(Args({path}), [&](const std::string& m) { reports << m.c_str(); }), 0);
        QCOMPARE(caption, QString("plain"));
        QVERIFY(reports.isEmpty());
    }

    void errorBoxAlsoWritesStandardError()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath("stderr.txt");
        std::fflush(stderr);
        const int saved = ::dup(2);
        QVERIFY(std::freopen(logPath.toLocal8Bit().constData(), "w", stderr));

        TRecordingBoxes boxes;
        ReportStartupError("a <b>bold</b> failure", boxes);

        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("cmdform: a <b>bold</b> failure\n"));
        QCOMPARE(boxes.Shown.size(), 1);
        QCOMPARE(boxes.Shown[0].Kind, TShownBox::Error);
        QCOMPARE(boxes.Shown[0].Text, QString("a <b>bold</b> failure"));
        QCOMPARE(boxes.Shown[0].Parent, nullptr);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
