// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/output.h"

// `combine` and `divider`: their options checked, the bin of parts made once,
// each target answered. No Qt.
namespace vellisk::cli {

// Where the parts come from, as given on the command line.
struct PartsOptions {
    std::optional<std::string> series, min, max, stock, tolerance;
    std::vector<std::string> excludes;
};

struct CombineRequest {
    std::vector<std::string> targets; // one value, or "-" for one per line from standard input
    bool json = false;
    std::optional<std::string> parts;
    PartsOptions from;
};

struct DividerRequest {
    bool json = false;
    std::optional<std::string> ratio, input, output, reference;
    PartsOptions from;
};

// Exit codes as commands.h: 0, 1 for a bad value, 2 for a usage error.
int run_combine(const CombineRequest& request, const Streams& streams);
int run_divider(const DividerRequest& request, const Streams& streams);

} // namespace vellisk::cli
