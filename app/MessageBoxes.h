#pragma once
// TMessageBoxes: every box that tells the user something and waits for an answer: the errors,
// before the dialog opens and after, the command line that OK with Alt shows, the question
// before a template that is not trusted runs, and what cmdform waits for before its dialog opens.

#include <memory>
#include <string>

class QMessageBox;
class QWidget;

/// Names the icon of box after what it shows ("Error" for a critical box): the icon is how the
/// box tells an error from a note, and a screen reader cannot see it.
void NameBoxIcon(QMessageBox& box);

/// A box that stays up while cmdform waits for something; it does not block, and its Cancel (or
/// Escape) asks to stop waiting. Closed when destroyed.
class TWaitingBox {
public:
    virtual ~TWaitingBox() = default;
    virtual bool Cancelled() const = 0;
};

class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    /// A critical box showing message as plain text, over parent (none before the dialog opens).
    virtual void ShowError(const std::string& message, QWidget* parent) = 0;
    /// An error in a template: message, and under it pointer, the definition with a caret under
    /// the fault, which lines up only in a fixed-width font. By default the two as one text.
    virtual void ShowTemplateError(const std::string& message, const std::string& pointer, QWidget* parent)
    {
        ShowError(message + "\n" + pointer, parent);
    }
    /// The command line, to read and select, over parent.
    virtual void ShowCommandLine(const std::string& command, QWidget* parent) = 0;
    /// Asks over parent whether the command of a template that is not trusted may run, showing it
    /// whole; true only for Run.
    virtual bool AskToRun(const std::string& command, QWidget* parent) = 0;
    /// Says what cmdform waits for, before any window of its own is open.
    virtual std::unique_ptr<TWaitingBox> ShowWaiting(const std::string& message) = 0;
};

/// The boxes on the screen, each modal until the user closes it.
class TQtMessageBoxes : public TMessageBoxes {
public:
    void ShowError(const std::string& message, QWidget* parent) override;
    void ShowTemplateError(const std::string& message, const std::string& pointer, QWidget* parent) override;
    void ShowCommandLine(const std::string& command, QWidget* parent) override;
    bool AskToRun(const std::string& command, QWidget* parent) override;
    std::unique_ptr<TWaitingBox> ShowWaiting(const std::string& message) override;
};
