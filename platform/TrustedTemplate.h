#pragma once
// TemplateIsTrusted: the trust rule of core/TemplateTrust applied to a template file on disk.

#include "core/ExpandEnvironment.h"

#include <string>

/// Whether the template at path (absolute, or relative to the current folder) is trusted: the
/// user may execute it, or the folder it lies in is, or lies below, one of TrustedTemplateFolders.
/// Both folders are compared with symbolic links and ".." resolved, so "../" cannot lead out of a
/// trusted folder while a trusted folder reached through a link still counts; a template that is
/// itself a link counts where the link lies. A folder that does not exist trusts nothing, and a
/// template whose folder cannot be found is not trusted.
bool TemplateIsTrusted(const std::string& path, const TVariableLookup& variables);
