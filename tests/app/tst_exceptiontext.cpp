// What the user is told about a caught exception, at start-up and on OK alike.

#include "app/ExceptionText.h"
#include "core/Exceptions.h"

#include <QTest>

#include <stdexcept>

class TestExceptionText : public QObject {
    Q_OBJECT

private slots:
    void describesEachKind()
    {
        // A kind field may hold any byte; its message once ended at a NUL at start-up only.
        const std::string withNul("I\0zUnknown Command", 18);
        QCOMPARE(DescribeException(EStringListError("List index out of bounds (3)")),
                 std::string("List index out of bounds (3)"));
        QCOMPARE(DescribeException(Exception(withNul)), withNul);
        QCOMPARE(DescribeException(std::bad_alloc()), std::string("Out of memory"));
        QCOMPARE(DescribeException(std::runtime_error("disk full")), std::string("disk full"));
    }
};

QTEST_MAIN(TestExceptionText)
#include "tst_exceptiontext.moc"
