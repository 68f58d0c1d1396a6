#pragma once
// TRememberedStore: where the values a template's dialog remembers between openings are stored.

#include "core/RememberedValues.h"

#include <functional>
#include <optional>
#include <string>

class TRememberedStore {
public:
    /// What replaces the remembered values, made from what is remembered at that moment (none when
    /// nothing is, or what is there is damaged).
    using TChange = std::function<TRememberedTemplate(const std::optional<TRememberedTemplate>& current)>;

    virtual ~TRememberedStore() = default;
    /// What is remembered for the template at that absolute path; nothing when nothing is. Throws
    /// Exception when something is there but cannot be read or is damaged.
    virtual std::optional<TRememberedTemplate> Load(const std::string& templatePath) = 0;
    /// Replaces what is remembered for remembered.Path, whole or not at all. Throws Exception on
    /// failure.
    virtual void Save(const TRememberedTemplate& remembered) = 0;
    /// Replaces what is remembered for templatePath by change's result, made from what is
    /// remembered just then: another dialog's save in between is merged, not lost. By default Load
    /// and Save.
    virtual void Update(const std::string& templatePath, const TChange& change)
    {
        std::optional<TRememberedTemplate> current;
        try {
            current = Load(templatePath);
        } catch (const std::exception&) {
            // A damaged file is replaced.
        }
        Save(change(current));
    }
    /// Removes what is remembered for one template, or for all; nothing remembered is no error.
    virtual void Forget(const std::string& templatePath) = 0;
    virtual void ForgetAll() = 0;
};
