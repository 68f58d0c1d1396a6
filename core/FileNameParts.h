#pragma once
// FileNameParts: a path's folder, file name, name without its last extension and that extension,
// and AbsoluteFileName: the path made absolute, worked out on the bytes alone (no file-system
// access), for the variables a template uses.

#include <string>
#include <string_view>

/// Each part is a view into the path it was taken from, or a literal; name == stem + ext.
struct TFileNameParts {
    std::string_view Dir;  ///< "." when the path names no folder; "/" for a name under the root
    std::string_view Name; ///< the last component, trailing slashes left off; empty for "/"
    std::string_view Stem; ///< Name up to its last dot
    std::string_view Ext;  ///< from the last dot on (".gz"); empty when the name has no dot but
                           ///< its leading ones, so ".bashrc" and ".." have none
};

/// path as an absolute path: currentFolder (absolute) joined in front of a relative one, nothing
/// resolved ("." and ".." stay, no link is followed), so that a name such as "-rf" can never be
/// read as an option. An absolute path and the empty one stay as they are; without a current
/// folder, a relative path gets "./" in front.
std::string AbsoluteFileName(std::string_view path, std::string_view currentFolder);

/// As dirname and basename split a path: "a/b.tar.gz" gives "a", "b.tar.gz", "b.tar", ".gz";
/// "photos/" gives ".", "photos"; "x" gives ".", "x". Bytes that are no valid text stay as they
/// are: only "/" and "." are looked at, and neither occurs inside a multibyte character.
TFileNameParts FileNameParts(std::string_view path);
