#pragma once
// TUntrustedNotice: the band above the rows of a template that is not trusted, holding the
// template's whole line to read before OK runs anything.

#include <QFrame>

class TCommandLineView;

class TUntrustedNotice : public QFrame {
public:
    /// The line as the template holds it; the band is as high as the line needs at width, up to a
    /// few lines, and scrolls beyond them.
    TUntrustedNotice(const QString& templateLine, int width, QWidget* parent);

    /// The line as shown, invisible characters written out (app/VisibleText).
    QString ShownLine() const;

private:
    TCommandLineView* FLine;
};
