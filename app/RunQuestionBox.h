#pragma once
// TRunQuestionBox: the question before the command of a template that is not trusted runs for the
// first time: the command in full, and Run or Cancel, Cancel by default.

#include <QDialog>

class QPushButton;
class TCommandLineView;

class TRunQuestionBox : public QDialog {
    Q_OBJECT

public:
    TRunQuestionBox(const QString& command, QWidget* parent);

    /// The command as shown, invisible characters written out (app/VisibleText).
    QString ShownCommand() const;
    QPushButton* RunButton() const { return FRun; }
    QPushButton* CancelButton() const { return FCancel; }

private:
    TCommandLineView* FCommand;
    QPushButton* FRun;
    QPushButton* FCancel;
};
