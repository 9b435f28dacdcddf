// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resistor_code/numbers/outcome.h"
#include "resistor_code/search/parts_bin.h"

// A stock list as people keep one, in UTF-8 (a byte-order mark is skipped;
// UTF-16 is refused, saying so), with Unix or DOS line ends:
// - a plain list: one value a line in any notation parse_value reads, then a
//   count if limited, after a space or tab ("10k 3", "10k x3", "4k7 x 2");
//   any other word after the value belongs to it ("4.7 k"); "#" starts a
//   comment and blank lines are skipped;
// - or CSV, as a spreadsheet or a parts list exports it: a first line (the
//   header) that names a value column ("Value,Qty"), cells separated by the
//   comma, semicolon or tab the header uses, quoted cells as in RFC 4180, and
//   the count from a column named Qty, Quantity, Count, Stock or Pcs; other
//   columns are ignored.
// A value with no count may be used any number of times.
namespace vellisk::code {

inline constexpr std::size_t max_stock_line = 4096;

// The forms a stock list may take, said under every refusal of one.
extern const std::string_view stock_forms;

// One line of a plain list: no part for a blank or comment line.
Outcome<std::optional<Part>> stock_line(std::string_view line);

// The parts the list lists, merged (parts_bin.h), read one bounded line at a
// time: memory stays small however long the file or any line in it.
// Refusals name the line, and end with a line of stock_forms.
Outcome<std::vector<Part>> read_stock(std::FILE* file);

// The same from the file at `path`; refusals name the file.
Outcome<std::vector<Part>> read_stock_file(const std::string& path);

} // namespace vellisk::code
