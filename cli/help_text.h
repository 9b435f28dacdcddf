// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/command_list.h"

// The --help texts, made from the command list so that they cannot leave a
// command or an option out.
namespace vellisk::cli {

// `vellisk --help`: every command with an example, the notation of values,
// the exit codes and the program's own options.
std::string overview_help();

// `vellisk COMMAND --help`: its usage, example, options and operands.
std::string command_help(const CommandRow& command);

// The options every command has besides those in its row.
inline constexpr OptionRow help_option{"help", "", "Displays help on commandline options.", false, 'h'};
// The program's own, before any command.
inline constexpr OptionRow program_options[] = {
    help_option,
    // Not listed: Qt's parser once took it, and scripts may still pass it.
    {"help-all", "", "", false, 0},
    {"version", "", "Displays version information.", false, 'v'},
};

} // namespace vellisk::cli
