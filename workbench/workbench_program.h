// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vellisk {

// Shows the workbench window and runs it until it closes, once the
// QApplication exists. `options` are what `vellisk workbench` handed on
// ("--stock FILE"). Returns the exit code.
int run_workbench(const std::vector<std::string>& options);

} // namespace vellisk
