#pragma once
// TStateFolderStore: remembered values as one small file per template in the user's state folder,
// named after a hash of the template's absolute path.

#include "core/ExpandEnvironment.h"
#include "platform/RememberedStore.h"

class TStateFolderStore : public TRememberedStore {
public:
    /// folder, and each missing folder above it, is created (mode 0700, whatever the umask) at
    /// the first Save. Every file is reached through the opened folder, which must be a folder of
    /// the user's own and no symbolic link: one planted there is refused, never followed.
    explicit TStateFolderStore(std::string folder);

    std::optional<TRememberedTemplate> Load(const std::string& templatePath) override;
    /// Written to a temporary file in the same folder, synced, then renamed over the old one:
    /// a reader, or another cmdform saving at the same time, never sees half a file.
    void Save(const TRememberedTemplate& remembered) override;
    /// Load, change and Save with the folder locked (flock), so that two dialogs saving at once
    /// each see the other's values.
    void Update(const std::string& templatePath, const TChange& change) override;
    void Forget(const std::string& templatePath) override;
    /// Removes the files this store names (remembered values and its temporary files), nothing
    /// else.
    void ForgetAll() override;

    /// The file that holds what is remembered for a template.
    std::string FileFor(const std::string& templatePath) const;

private:
    class TFolder;
    std::optional<TRememberedTemplate> LoadIn(const TFolder& folder, const std::string& templatePath);
    void SaveIn(const TFolder& folder, const TRememberedTemplate& remembered);

    std::string FFolder;
};

/// $XDG_STATE_HOME/cmdform, or ~/.local/state/cmdform when that is unset or not absolute; none
/// without a home folder.
std::optional<std::string> DefaultStateFolder(const TVariableLookup& variables);

/// Why values cannot be remembered in folder: it is a symbolic link, no folder, or another user's.
/// None when it is usable or does not exist yet.
std::optional<std::string> StateFolderRefusal(const std::string& folder);
