#pragma once
// TValueStore: where the values a template's dialog keeps between openings are stored.

#include "core/RememberedValues.h"

#include <functional>
#include <optional>
#include <string>

class TValueStore {
public:
    /// What replaces the kept values, made from what is kept at that moment (none when nothing is,
    /// or what is there is damaged).
    using TChange = std::function<TRememberedTemplate(const std::optional<TRememberedTemplate>& current)>;

    virtual ~TValueStore() = default;
    /// What is kept for the template at that absolute path; nothing when nothing is. Throws
    /// Exception when something is there but cannot be read or is damaged.
    virtual std::optional<TRememberedTemplate> Load(const std::string& templatePath) = 0;
    /// Replaces what is kept for kept.Path, whole or not at all. Throws Exception on failure.
    virtual void Save(const TRememberedTemplate& kept) = 0;
    /// Replaces what is kept for templatePath by change's result, made from what is kept just
    /// then: another dialog's save in between is merged, not lost. By default Load and Save.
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
    /// Removes what is kept for one template, or for all; nothing kept is no error.
    virtual void Forget(const std::string& templatePath) = 0;
    virtual void ForgetAll() = 0;
};
