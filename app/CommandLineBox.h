#pragma once
// TCommandLineBox: the box that OK with Alt held shows, with the command line as its text and
// its start as its title. However long the line, the box stays on the screen: the text wraps
// and scrolls inside it.

#include <QDialog>

class QPlainTextEdit;
class TCommandLineView;

class TCommandLineBox : public QDialog {
    Q_OBJECT

public:
    /// shellCommand: the same command written for a POSIX shell, which the "Copy as shell command"
    /// button puts on the clipboard; without it the box has no such button.
    TCommandLineBox(const QString& commandLine, QWidget* parent, const QString& shellCommand = QString());

    QString Text() const;
    QString ShellCommand() const { return FShellCommand; }
    QPlainTextEdit* TextView() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();

    TCommandLineView* FText;
    QString FShellCommand;
};
