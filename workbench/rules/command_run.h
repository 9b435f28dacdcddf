// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <span>
#include <string>
#include <vector>

// A page's answer is the command's own: the page says which command and
// options its inputs make, and this runs that command in this process, with
// no Qt, exactly as `vellisk` would. The window and the terminal then cannot
// disagree, whatever either learns later.
namespace vellisk::workbench {

struct CommandOutput {
    int exit_code = 0;
    std::vector<std::string> lines; // the answer's lines, as the command prints them
    std::string note;               // what it says on its error stream, without "vellisk: "
};

// Runs `vellisk ARGUMENTS...` with nothing on standard input. Safe on any
// thread. Setting `stop` from another thread stops the command's search
// part-way; what it then says is no answer to anything.
CommandOutput run_command(std::span<const std::string> arguments, const std::atomic<bool>* stop = nullptr);

} // namespace vellisk::workbench
