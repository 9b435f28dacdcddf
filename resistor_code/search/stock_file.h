// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "resistor_code/numbers/outcome.h"
#include "resistor_code/search/parts_bin.h"

// A stock list, one value a line in any notation parse_value reads, with an
// optional count after it ("10k x2"): "#" starts a comment, blank lines are
// skipped, and a value with no count may be used any number of times.
namespace vellisk::code {

inline constexpr std::size_t max_stock_line = 4096;

// One line: no part for a blank or comment line.
Outcome<std::optional<Part>> stock_line(std::string_view line);

// The whole list, read one bounded line at a time: memory stays small
// however long the file or any line in it. Refusals name the line.
Outcome<PartsBin> read_stock(std::FILE* file);

// The list in the file at `path`; refusals name the file.
Outcome<PartsBin> read_stock_file(const std::string& path);

} // namespace vellisk::code
