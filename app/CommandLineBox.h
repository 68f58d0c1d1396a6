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
    TCommandLineBox(const QString& commandLine, QWidget* parent);

    QString Text() const;
    QPlainTextEdit* TextView() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitToText();

    TCommandLineView* FText;
};
