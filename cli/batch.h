// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_answer.h"
#include "cli/output.h"

// The loop every command runs on "-": one answer per line of standard input.
namespace vellisk::cli {

// A longer line is refused, so that memory stays the same whatever the input.
inline constexpr std::size_t max_line_length = 4096;

using LineHandler = std::function<code::Outcome<LineAnswer>(std::string_view line)>;

// True when the operands are "-" alone: the inputs come one a line from standard input.
bool reads_lines(std::span<const std::string> operands);

// The words of a line, split at spaces, tabs and carriage returns.
std::vector<std::string_view> words_of(std::string_view line);

// Answers each line of standard input with `answer`, keeping the output in
// step with the input: a blank line gets a blank answer, and a line with no
// answer gets an empty one (or, in JSON, an error object) while its reason,
// after "line N: ", goes to the error stream. Answers are handed on before
// each wait for input. Stops when a write fails. Returns exit_ok when every line
// was answered without a note, else exit_bad_value.
int run_batch(const Streams& streams, bool json, const LineHandler& answer);

// {"input": "...", "error": "..."}: a refused line's answer in a JSON batch.
std::string error_json(std::string_view input, std::string_view message);

} // namespace vellisk::cli
