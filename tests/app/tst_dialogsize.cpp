// The dialog's size whatever its rows hold: it opens at its design width with every control
// inside it, no taller than the screen, OK and Cancel in view; texts that do not fit are cut
// with an ellipsis and shown whole as their tooltip; rows that do not fit scroll.

#include "ActiveWindow.h"
#include "TemplateFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr int kDesignWidth = 331;
const QByteArray kLong = "A long text that goes on and on, far beyond the width of any dialog of this kind";

// Rows of short text fields: "<Is|Row 1|v1><Is|Row 2|v2>...".
QByteArray ManyRows(int count)
{
    QByteArray line;
    for (int i = 1; i <= count; ++i)
        line += "<Is|Row " + QByteArray::number(i) + "|v" + QByteArray::number(i) + ">";
    return line;
}

QRect RectIn(QWidget* form, QWidget* control)
{
    return QRect(control->mapTo(form, QPoint(0, 0)), control->size());
}

// The controls of the dialog's own window; a combo box's open list is a window of its own.
QList<QWidget*> Controls(QWidget* form)
{
    QList<QWidget*> controls;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (control->window() == form && control->isVisibleTo(form))
            controls << control;
    }
    return controls;
}

QStringList ToolTips(QWidget* form)
{
    QStringList tips;
    for (QWidget* control : Controls(form)) {
        if (!control->toolTip().isEmpty())
            tips << control->toolTip();
    }
    return tips;
}

void ShowAndWait(QWidget* form)
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

} // namespace

class TestDialogSize : public QObject {
    Q_OBJECT

private slots:
    void opensAtDesignWidthWithinTheScreen_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("tips"); // the full texts that are shown cut

        const QString full = QString::fromUtf8(kLong);
        QTest::newRow("long caption line") << "ls <It|Files: " + kLong + ">" << QStringList{"Files: " + full};
        QTest::newRow("long row caption") << "<Is|&" + kLong + "|x>" << QStringList{full};
        QTest::newRow("long combo entry") << "<Ic|Fruit|" + kLong + "|pear>" << QStringList{};
        QTest::newRow("long menu entry") << "<Im|Mode|" + kLong + "|-l|Short|-s>" << QStringList{full};
        QTest::newRow("long check box text") << "<Ix|Chec&k " + kLong + "|-v>" << QStringList{"Check " + full};
        QTest::newRow("long radio text and title")
            << "<Ir|&Level " + kLong + "|Low " + kLong + "|1|High|2>" << QStringList{"Level " + full, "Low " + full};
        QTest::newRow("80 rows") << ManyRows(80) << QStringList{};
    }

    void opensAtDesignWidthWithinTheScreen()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, tips);
        TTemplateFixture t(line);
        TMainForm* form = t.Form.get();
        ShowAndWait(form);

        QCOMPARE(form->width(), kDesignWidth);
        QVERIFY(form->height() <= form->screen()->availableGeometry().height());
        for (QWidget* control : Controls(form)) {
            const QRect rect = RectIn(form, control);
            QVERIFY2(rect.left() >= 0 && rect.right() < form->width(),
                     qPrintable(QString("%1 reaches out of the dialog").arg(control->metaObject()->className())));
        }
        for (QPushButton* button : {form->OKButton, form->CancelButton}) {
            QVERIFY(button->isVisible());
            QVERIFY2(form->rect().contains(RectIn(form, button)), qPrintable(button->text()));
        }
        QCOMPARE(ToolTips(form), tips);

        // Wide enough for every text: nothing is cut any more.
        form->resize(3000, form->height());
        QTRY_COMPARE(ToolTips(form), QStringList());
    }

    void longRowCaptionLeavesHalfTheRowToItsField()
    {
        TTemplateFixture t("<Is|&" + kLong + "|x><Is|&Short|y>");
        ShowAndWait(t.Form.get());
        auto* longCaption = t.Row(0)->findChild<QLabel*>();
        auto* longField = t.Row(0)->findChild<QLineEdit*>();
        const int inner = t.Row(0)->width() - 3 * 5;
        QVERIFY(longCaption->width() <= inner / 2 + 1);
        QVERIFY(longField->width() >= inner / 2);
        QCOMPARE(longField->x(), longCaption->geometry().right() + 1 + 5);

        // A caption that fits keeps its own width.
        auto* shortCaption = t.Row(1)->findChild<QLabel*>();
        QCOMPARE(shortCaption->width(), shortCaption->sizeHint().width());
        QVERIFY(shortCaption->toolTip().isEmpty());

        // The mnemonic of a cut caption still reaches its field.
        QVERIFY(ActivateAndWait(t.Form.get()));
        t.Row(1)->findChild<QLineEdit*>()->setFocus();
        QTest::keyClick(t.Form.get(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), longField);
    }

    void openListShowsTheWidestEntryWhole()
    {
        TTemplateFixture t("<Im|Mode|" + kLong + "|-l|Short|-s>");
        ShowAndWait(t.Form.get());
        auto* box = t.Row(0)->findChild<QComboBox*>();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QVERIFY(box->view()->width() > box->fontMetrics().horizontalAdvance(QString::fromUtf8(kLong)));
        box->hidePopup();
    }

    void rowsThatDoNotFitScrollAndTabBringsTheFocusIntoView()
    {
        TTemplateFixture t(ManyRows(80));
        ShowAndWait(t.Form.get());
        auto* scroll = t.Form->findChild<QScrollArea*>();
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(ActivateAndWait(t.Form.get()));
        auto inView = [&](int k) {
            const QRect row(t.Row(k)->mapTo(scroll->viewport(), QPoint(0, 0)), t.Row(k)->size());
            return scroll->viewport()->rect().contains(row);
        };
        QVERIFY(inView(0));
        QVERIFY(!inView(79));

        // Back from the first field over Cancel and OK to the last row, then forward again.
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), t.Row(79)->findChild<QLineEdit*>());
        QVERIFY(inView(79));
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t.Row(0)->findChild<QLineEdit*>());
        QVERIFY(inView(0));
    }
};

QTEST_MAIN(TestDialogSize)
#include "tst_dialogsize.moc"
