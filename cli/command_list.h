// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "cli/argument_reader.h"
#include "cli/output.h"

// Every command the program answers, as data: its name, what it says about
// itself in --help, its options and the function that runs it. Each command
// is a file of its own in cli/commands/, named for it, that defines its row;
// this list is the one place that names them all. --help, option reading
// and operand counting come from the rows.
namespace vellisk::cli {

// Runs a command once its arguments are read and counted: there are as many
// operands as its row allows, so a handler need not count them again. Returns
// the exit code. It writes through output.h, which keeps to the locale's
// character set.
using CommandHandler = int (*)(const Arguments& arguments, const Streams& streams);

struct CommandRow {
    std::string_view name;
    std::string_view summary;       // one line, for the overview and the command's help
    std::string_view operands;      // "BAND...", "VALUE"
    std::string_view operands_help; // what the operands may be
    std::string_view wanted;        // "one value": "encode needs one value", "encode takes one value, not 2"
    std::size_t min_operands = 1;
    std::size_t max_operands = 1;   // unlimited_operands for no limit
    std::string_view example;
    std::span<const OptionRow> options; // --help is every command's own and not listed here
    CommandHandler run = nullptr;
};

inline constexpr std::size_t unlimited_operands = std::size_t(-1);

// The same row for every command that can answer in JSON.
inline constexpr OptionRow json_option{"json", "", "One JSON object per answer."};

extern const CommandRow decode_command;  // cli/commands/decode.cpp
extern const CommandRow encode_command;  // cli/commands/encode.cpp
extern const CommandRow nearest_command; // cli/commands/nearest.cpp
extern const CommandRow combine_command; // cli/commands/combine.cpp
extern const CommandRow divider_command; // cli/commands/divider.cpp
extern const CommandRow measured_command; // cli/commands/measured.cpp
extern const CommandRow workbench_command; // cli/commands/workbench.cpp

// In the order --help lists them.
inline constexpr const CommandRow* command_list[] = {
    &decode_command, &encode_command, &nearest_command, &combine_command, &divider_command, &measured_command,
    &workbench_command,
};

// The command of that name, or none.
const CommandRow* find_command(std::string_view name);

} // namespace vellisk::cli
