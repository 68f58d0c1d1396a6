#pragma once
// TSharedRememberedStore: remembered values held in the test, shared by the dialogs a test opens
// one after another, and able to fail the way a damaged file does.

#include "core/Exceptions.h"
#include "platform/RememberedStore.h"

#include <map>
#include <memory>

struct TRememberedFiles {
    std::map<std::string, TRememberedTemplate> Files;
    /// Load throws this, as for a damaged file, when set.
    std::string Damage;
};

class TSharedRememberedStore : public TRememberedStore {
public:
    explicit TSharedRememberedStore(std::shared_ptr<TRememberedFiles> files) : FFiles(std::move(files)) {}

    std::optional<TRememberedTemplate> Load(const std::string& templatePath) override
    {
        if (!FFiles->Damage.empty())
            throw Exception(FFiles->Damage);
        const auto found = FFiles->Files.find(templatePath);
        return found == FFiles->Files.end() ? std::nullopt : std::optional(found->second);
    }
    void Save(const TRememberedTemplate& remembered) override { FFiles->Files[remembered.Path] = remembered; }
    void Forget(const std::string& templatePath) override { FFiles->Files.erase(templatePath); }
    void ForgetAll() override { FFiles->Files.clear(); }

private:
    std::shared_ptr<TRememberedFiles> FFiles;
};
