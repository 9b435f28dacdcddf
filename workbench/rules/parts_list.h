// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resistor_code/numbers/outcome.h"
#include "resistor_code/search/parts_bin.h"

// The "My parts" page's list: values and counts, kept sorted by value, saved
// in the stock-list form the command line reads (--stock), and read back,
// or from a parts inventory's CSV or tab-separated export, by the same reader.
namespace vellisk::workbench {

// One value a line, smallest first, with its count where one is set:
// "4700 2". Exact: read back, it gives the same parts.
std::string stock_text(const std::vector<code::Part>& parts);

// Smallest value first; equal values keep their order.
void sort_parts(std::vector<code::Part>& parts);

// A value as the table shows and edits it: "4.7 kΩ".
std::string value_cell(const code::Part& part);
// Its count, empty for as many as wanted.
std::string count_cell(const code::Part& part);

// A value typed into the table, in any notation the commands read, above 0.
code::Outcome<code::Decimal> read_value_cell(std::string_view text);
// A count typed into the table: a whole number from 1, or empty for as many as wanted.
code::Outcome<std::optional<int>> read_count_cell(std::string_view text);

// A stock list or an inventory export from a file; refusals name the file and line.
code::Outcome<std::vector<code::Part>> read_parts_file(const std::string& path);

} // namespace vellisk::workbench
