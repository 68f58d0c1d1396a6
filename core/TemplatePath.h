#pragma once
// AbsoluteTemplatePath: the one name of a template file that the dialog's caption,
// %CMDFORM_TEMPLATE%, the remembered values and the error that it cannot be opened all use.

#include <string>
#include <string_view>

/// path made absolute against currentFolder (absolute), without "." components and doubled
/// slashes; symbolic links and ".." are left for the system to resolve, since taking ".." off
/// with the component before it is wrong when that component is a link. Worked out on the bytes
/// alone. Empty when path is empty, or relative while the current folder is unknown (empty).
std::string AbsoluteTemplatePath(std::string_view path, std::string_view currentFolder);
