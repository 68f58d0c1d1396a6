#pragma once
// TStateFolderStore: kept values as one small file per template in the user's state folder,
// named after a hash of the template's absolute path.

#include "core/ExpandEnvironment.h"
#include "platform/ValueStore.h"

class TStateFolderStore : public TValueStore {
public:
    /// folder is created (mode 0700) at the first Save.
    explicit TStateFolderStore(std::string folder);

    std::optional<TRememberedTemplate> Load(const std::string& templatePath) override;
    /// Written to a temporary file in the same folder, synced, then renamed over the old one:
    /// a reader, or another cmdform saving at the same time, never sees half a file.
    void Save(const TRememberedTemplate& kept) override;
    void Forget(const std::string& templatePath) override;
    void ForgetAll() override;

    /// The file that holds what is kept for a template.
    std::string FileFor(const std::string& templatePath) const;

private:
    void MakeFolder() const;

    std::string FFolder;
};

/// $XDG_STATE_HOME/cmdform, or ~/.local/state/cmdform when that is unset or not absolute.
std::string DefaultStateFolder(const TVariableLookup& variables);
