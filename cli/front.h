// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The `vellisk` program the user types: it answers commands itself, with no
// Qt library loaded, and hands anything else to the window program.
namespace vellisk::cli {

// True when the arguments are the command line's: --help or --version first,
// or a word that is not an option (a command, or an unknown one, which the
// command line reports), after any options and their values. Anything else,
// and no argument at all, is the window's: Qt reads its own options there
// and judges what is left.
bool for_the_command_line(std::span<const std::string> arguments);

// What the window program says of the arguments Qt left (none are the
// window's own): a usage error message, without the "vellisk: " before it.
std::string leftover_message(std::span<const std::string> leftover);

// The name the window program is started by to open the workbench, whose
// own options follow. Only `vellisk workbench` starts it so: no argument a
// user can give the window opens it.
inline constexpr std::string_view workbench_program_name = "vellisk-workbench";

// Replaces this process with the window program, started as `name` with
// `arguments`. Returns only when it cannot start, with the exit code after
// saying why.
int start_window_program(std::string_view name, std::span<const std::string> arguments);

// Runs the program: a command, or the window program at `window_program`
// (relative to the folder this program's file is in) with `argv` untouched.
int run_front(int argc, char* argv[], std::string_view window_program);

} // namespace vellisk::cli
