/*
 * Takes the last path component and drops its last extension through std::filesystem.
 */
#include "core/FileCaption.h"

#include <filesystem>

std::string FileNameCaption(const std::string& path)
{
    return std::filesystem::path(path).filename().stem().string();
}
