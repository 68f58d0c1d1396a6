#pragma once
// TValueStore: where the values a template's dialog keeps between openings are stored.

#include "core/RememberedValues.h"

#include <optional>
#include <string>

class TValueStore {
public:
    virtual ~TValueStore() = default;
    /// What is kept for the template at that absolute path; nothing when nothing is. Throws
    /// Exception when something is there but cannot be read or is damaged.
    virtual std::optional<TRememberedTemplate> Load(const std::string& templatePath) = 0;
    /// Replaces what is kept for kept.Path, whole or not at all. Throws Exception on failure.
    virtual void Save(const TRememberedTemplate& kept) = 0;
    /// Removes what is kept for one template, or for all; nothing kept is no error.
    virtual void Forget(const std::string& templatePath) = 0;
    virtual void ForgetAll() = 0;
};
