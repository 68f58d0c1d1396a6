#pragma once
// The user's remembered values from the options' side: the rememberer a dialog gets, and
// forgetting.

#include "app/Options.h"
#include "core/ExpandEnvironment.h"

#include <functional>
#include <memory>
#include <string>

class TRememberer;
struct TUserSettings;

/// The rememberer for the template, its values in the user's state folder, when options.Remember
/// or the settings ask for it; none otherwise, and none for a check, which never runs OK.
std::unique_ptr<TRememberer> UserRememberer(const TOptions& options, const TUserSettings& settings,
                                            const TVariableLookup& variables,
                                            const std::function<void(const std::string&)>& warn);

/// --forget and --forget-all: 0 when done, 1 when a file could not be removed (reported).
int ForgetRememberedValues(const TOptions& options, const TVariableLookup& variables,
                           const std::function<void(const std::string&)>& report);
