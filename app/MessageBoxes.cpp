/*
 * Puts the boxes on the screen, each built here and shown over the given parent. Errors show their
 * text as plain text. A template error adds its caret pointer in a fixed-width font. The command
 * line and the run question use their own dialogs. Each box built here gets its icon named through
 * NameBoxIcon once its icon is set. Every box except the waiting box blocks in exec() and is gone
 * when its function returns.
 */
#include "app/MessageBoxes.h"

#include "app/CommandLineBox.h"
#include "app/RunQuestionBox.h"
#include "core/ShellQuote.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>

namespace {

// A modeless box, shown as soon as it is built. FBox is a member, so destroying this object takes
// the box off the screen.
class TQtWaitingBox : public TWaitingBox {
public:
    explicit TQtWaitingBox(const std::string& message)
        : FBox(QMessageBox::Information, QStringLiteral("cmdform"), QString::fromLocal8Bit(message),
               QMessageBox::Cancel)
    {
        FBox.setTextFormat(Qt::PlainText);
        NameBoxIcon(FBox);
        // Any way the box finishes counts as asking to stop waiting, whether by Cancel, Escape or
        // closing the window.
        QObject::connect(&FBox, &QMessageBox::finished, [this] { FCancelled = true; });
        FBox.show();
    }
    bool Cancelled() const override { return FCancelled; }

private:
    QMessageBox FBox;
    bool FCancelled = false;
};

} // namespace

// With NoIcon nothing is named.
void NameBoxIcon(QMessageBox& box)
{
    QString name;
    switch (box.icon()) {
    case QMessageBox::Critical:
        name = QObject::tr("Error");
        break;
    case QMessageBox::Warning:
        name = QObject::tr("Warning");
        break;
    case QMessageBox::Information:
        name = QObject::tr("Information");
        break;
    case QMessageBox::Question:
        name = QObject::tr("Question");
        break;
    case QMessageBox::NoIcon:
        return;
    }
    // The icon is the label that holds a pixmap. Text labels have none and are left alone.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            label->setAccessibleName(name);
    }
}

void TQtMessageBoxes::ShowError(const std::string& message, QWidget* parent)
{
    // Plain text: a message quotes file names and values, which may look like markup.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("cmdform"), QString::fromLocal8Bit(message), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    NameBoxIcon(box);
    box.exec();
}

void TQtMessageBoxes::ShowTemplateError(const std::string& message, const std::string& pointer, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("cmdform"), QString::fromLocal8Bit(message), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QString::fromLocal8Bit(pointer));
    // If Qt names this label differently, the pointer still shows, only in the default font.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // The caret only points; a screen reader reads the definition alone.
        label->setAccessibleName(QString::fromLocal8Bit(pointer.substr(0, pointer.find('\n'))).trimmed());
    }
    NameBoxIcon(box);
    box.exec();
}

void TQtMessageBoxes::ShowCommandLine(const std::string& command, QWidget* parent)
{
    TCommandLineBox box(QString::fromLocal8Bit(command), parent, QString::fromLocal8Bit(ShellCommandLine(command)));
    box.exec();
}

bool TQtMessageBoxes::AskToRun(const std::string& command, QWidget* parent)
{
    TRunQuestionBox box(QString::fromLocal8Bit(command), parent);
    // A box closed any other way than by accepting it gives false, so the command does not run.
    return box.exec() == QDialog::Accepted;
}

std::unique_ptr<TWaitingBox> TQtMessageBoxes::ShowWaiting(const std::string& message)
{
    return std::make_unique<TQtWaitingBox>(message);
}
