#pragma once
// TRememberer: remembers the values of a template's dialog at OK and shows them at its next
// opening.

#include "core/RememberedValues.h"
#include "platform/RememberedStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TRememberer {
public:
    /// templatePath: the template's absolute path, the key of what is remembered. historyLength:
    /// the values a field lists, 0 for none. warn: one line for a remembered file that cannot be
    /// used.
    TRememberer(std::unique_ptr<TRememberedStore> store, std::string templatePath, size_t historyLength,
                std::function<void(const std::string&)> warn);

    /// Right after the template is loaded: reads what the inputs hold, then shows what was
    /// remembered. A damaged or unreadable file is reported and the dialog stays as the template
    /// made it.
    void Recall(const std::vector<TRememberable*>& inputs);
    /// After an OK: remembers the inputs' values and offers the fields their new lists. A failure
    /// is reported; it never stops the command.
    void Remember();

private:
    std::unique_ptr<TRememberedStore> FStore;
    const std::string FTemplatePath;
    const size_t FHistoryLength;
    std::function<void(const std::string&)> FWarn;
    std::vector<TOpenedInput> FInputs;
    /// What is remembered now: loaded at the opening, replaced at each OK (Shift+OK keeps the
    /// dialog).
    std::optional<TRememberedTemplate> FRemembered;
};
