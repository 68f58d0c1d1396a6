#pragma once
// WithTerminalVariables: the variables a program started on cmdform's terminal gets beyond the
// ones it inherits: the terminal's type, and pagers that do not wait for keys.

#include <string>
#include <vector>

/// block ("NAME=value" entries) with TERM=xterm-256color in place of any TERM, and PAGER=cat,
/// GIT_PAGER=cat and SYSTEMD_PAGER= (empty: no pager) added where block has no entry of their
/// name: a pager that waits for keys would hold the output back, while one the user chose stays.
std::vector<std::string> WithTerminalVariables(std::vector<std::string> block);

/// The most bytes WithTerminalVariables adds, each entry counted as exec counts it (its NUL and
/// its pointer), for keeping the block within the system's limit.
size_t TerminalVariablesSize();
