// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/output.h"
#include "resistor_code/numbers/outcome.h"

// The three commands as a whole: options read, each input answered and
// written, bad values reported. No Qt: the front end only reads the command line.
namespace vellisk::cli {

using namespace vellisk::code;

enum class Command { decode, encode, nearest };

struct Request {
    Command command;
    std::vector<std::string> words; // the bands, the value, or "-" for lines from standard input
    bool json = false;
    std::optional<std::string> tolerance; // encode --tolerance
    std::optional<std::string> series;    // nearest --series
};

inline constexpr int exit_ok = 0;
inline constexpr int exit_bad_value = 1;
inline constexpr int exit_usage = 2;

inline constexpr std::size_t max_line_length = 4096;

// Answers on `out`, one line each; bad values on `err`, and in a JSON batch
// on `out` as {"input", "error"} too. A batch reads `in` and hands each
// answer on before it waits for more input; a blank line gets a blank answer.
// Returns exit_ok or exit_bad_value; a failed write stops a batch, and
// finish_output reports it.
int run(const Request& request, const Streams& streams);

} // namespace vellisk::cli
