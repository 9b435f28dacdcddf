// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>

#include "cli/output.h"
#include "resistor_code/numbers/outcome.h"

// Why a command stops before it answers, and how that is told.
namespace vellisk::cli {

// A usage error, worded as the user should read it: "Unknown option 'frob'.".
struct UsageError {
    std::string message;
};

// A bad value (exit 1) or a usage error (exit 2).
using Refusal = std::variant<code::BadValue, UsageError>;

// "vellisk: <message>" on the error stream, and for a usage error "Try
// 'vellisk --help'." under it; returns exit_bad_value or exit_usage.
int refused(const Streams& streams, const Refusal& refusal);

} // namespace vellisk::cli
