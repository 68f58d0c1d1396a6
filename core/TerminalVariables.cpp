/*
 * Rewrites an environment block so TERM always takes one fixed value while each pager variable is
 * added only where missing, and bounds the bytes that rewriting can add.
 */
#include "core/TerminalVariables.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kTerminal = "TERM=xterm-256color";
constexpr std::array<std::string_view, 3> kPagers = {"PAGER=cat", "GIT_PAGER=cat", "SYSTEMD_PAGER="};

bool HasName(const std::string& entry, std::string_view assignment)
{
    // The prefix keeps its "=", so "TERM=" matches "TERM=dumb" but not "TERMINFO=…".
    const std::string_view name = assignment.substr(0, assignment.find('=') + 1);
    return entry.compare(0, name.size(), name) == 0;
}

} // namespace

std::vector<std::string> WithTerminalVariables(std::vector<std::string> block)
{
    std::erase_if(block, [](const std::string& entry) { return HasName(entry, kTerminal); });
    block.emplace_back(kTerminal);
    for (std::string_view pager : kPagers) {
        if (std::none_of(block.begin(), block.end(),
                         [pager](const std::string& entry) { return HasName(entry, pager); }))
            block.emplace_back(pager);
    }
    return block;
}

size_t TerminalVariablesSize()
{
    // Every entry counts whether added or not: "PAGER=cat" is 9 bytes, a NUL and a pointer, 18
    // with 8-byte pointers.
    size_t size = kTerminal.size() + 1 + sizeof(char*);
    for (std::string_view pager : kPagers)
        size += pager.size() + 1 + sizeof(char*);
    return size;
}
