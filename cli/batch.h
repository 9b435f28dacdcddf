// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"

// The loop every command runs on "-": one answer per line of standard input.
namespace vellisk::cli {

// The answer to one input line, and what to say about it on the error stream
// when the answer is only the nearest one.
struct LineAnswer {
    std::string text;
    std::optional<std::string> note;
};

using LineHandler = std::function<Outcome<LineAnswer>(std::string_view line)>;

// Answers each line of standard input with `answer`, keeping the output in
// step with the input: a blank line gets a blank answer, and a line with no
// answer gets an empty one (or, in JSON, an error object) while its reason,
// after "line N: ", goes to the error stream. Answers are handed on before
// each wait for input. Stops when a write fails. Returns exit_ok when every line
// was answered without a note, else exit_bad_value.
int run_batch(const Streams& streams, bool json, const LineHandler& answer);

} // namespace vellisk::cli
