/*
 * Makes a template path absolute by joining a relative path to the current folder. It then
 * rebuilds the path one component at a time, dropping empty and "." components.
 */
#include "core/TemplatePath.h"

namespace {

std::string WithoutDotComponents(std::string_view path)
{
    std::string clean;
    size_t start = 0;
    // The "<=" test lets the component after the last slash be read. For example, "/a//./b/"
    // splits into "", "a", "", ".", "b", "", and only "a" and "b" remain, giving "/a/b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty() && component != ".") {
            clean += '/';
            clean += component;
        }
        start = end + 1;
    }
    return clean.empty() ? "/" : clean;
}

} // namespace

std::string AbsoluteTemplatePath(std::string_view path, std::string_view currentFolder)
{
    if (path.empty())
        return {};
    if (path.front() == '/')
        return WithoutDotComponents(path);
    if (currentFolder.empty())
        return {};
    std::string joined(currentFolder);
    joined += '/';
    joined += path;
    return WithoutDotComponents(joined);
}
