#include "app/MessageBoxes.h"

#include "app/CommandLineBox.h"

#include <QMessageBox>

void TQtMessageBoxes::ShowError(const std::string& message, QWidget* parent)
{
    // Plain text: a message quotes file names and values, which may look like markup.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("cmdform"), QString::fromLocal8Bit(message),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TQtMessageBoxes::ShowCommandLine(const std::string& command, QWidget* parent)
{
    TCommandLineBox box(QString::fromLocal8Bit(command), parent);
    box.exec();
}
