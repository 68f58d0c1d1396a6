/*
 * Splits a path into views of its folder, name, stem and extension, and puts a folder in front of
 * a relative path, both by looking at the bytes alone.
 */
#include "core/FileNameParts.h"

namespace {

std::string_view WithoutTrailingSlashes(std::string_view path)
{
    // The size check keeps a path of slashes only as "/" instead of emptying it.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

} // namespace

std::string AbsoluteFileName(std::string_view path, std::string_view currentFolder)
{
    if (path.empty() || path.front() == '/')
        return std::string(path);
    if (currentFolder.empty())
        return "./" + std::string(path);
    std::string absolute(currentFolder);
    if (absolute.back() != '/')
        absolute += '/';
    return absolute + std::string(path);
}

TFileNameParts FileNameParts(std::string_view path)
{
    TFileNameParts parts;
    const std::string_view trimmed = WithoutTrailingSlashes(path);
    if (trimmed == "/") {
        parts.Dir = trimmed;
        return parts; // the root has no name
    }
    const size_t slash = trimmed.rfind('/');
    parts.Name = slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1);
    if (slash == std::string_view::npos)
        parts.Dir = ".";
    else
        parts.Dir = WithoutTrailingSlashes(trimmed.substr(0, slash + 1)); // "a//b" and "/b" alike

    // Leading dots belong to the name (".bashrc", ".."), never to an extension.
    const size_t firstOther = parts.Name.find_first_not_of('.');
    const size_t dot = parts.Name.rfind('.');
    // Example: "..a.b" has firstOther 2 and dot 3, giving stem "..a" and ext ".b"; ".." has no
    // other character, so it keeps no ext.
    if (firstOther != std::string_view::npos && dot != std::string_view::npos && dot > firstOther) {
        parts.Stem = parts.Name.substr(0, dot);
        parts.Ext = parts.Name.substr(dot);
    } else {
        parts.Stem = parts.Name;
    }
    return parts;
}
