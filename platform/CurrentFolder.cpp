/*
 * Asks std::filesystem for the current path and returns empty on failure instead of throwing.
 */
#include "platform/CurrentFolder.h"

#include <filesystem>
#include <system_error>

std::string CurrentFolder()
{
    std::error_code error;
    const std::string current = std::filesystem::current_path(error).string();
    return error ? std::string() : current;
}
