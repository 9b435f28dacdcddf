// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "cli/output.h"

namespace vellisk::cli {

// Runs `vellisk ARGUMENTS...` (the words after the program's name): a command
// from the list, --help or --version. No Qt, no display. Returns the exit
// code: 0, 1 for a bad value or a failed write, 2 for a usage error.
int run_command_line(std::span<const std::string> arguments, const Streams& streams);

} // namespace vellisk::cli
