// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vellisk::cli {

// Runs `vellisk COMMAND ...` (arguments as command_arguments gives them) under
// a QCoreApplication: no display, platform plugin, fonts or widgets. Returns
// the exit code: 0, 1 for a bad value, 2 for a usage error.
int run_command_line(int argc, char* argv[], const std::vector<std::string>& arguments);

} // namespace vellisk::cli
