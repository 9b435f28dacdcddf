// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>
#include <variant>

#include "cli/argument_reader.h"
#include "cli/refusal.h"
#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"
#include "resistor_code/search/parts_bin.h"
#include "resistor_code/search/search_limits.h"

// Where the parts of `combine` and `divider` come from: a series between two
// values or a stock list, less the values left out, and the tolerance their
// ranges are worked out at.
namespace vellisk::cli {

// The options both commands have, as they list them. --min and --max differ
// by their defaults, which each command's own rows say.
inline constexpr OptionRow parts_series_option{"series", "SERIES",
                                               "Parts from E3, E6, E12, E24 (default), E48, E96 or E192."};
inline constexpr OptionRow exclude_option{"exclude", "VALUE", "Leaves a value out.", true};
inline constexpr OptionRow stock_option{
    "stock", "FILE",
    "Parts from a list, one value a line with a count if limited (10k 2, 10k x2), or CSV with a Value "
    "column; - for standard input. Each list adds its parts.",
    true};
inline constexpr OptionRow parts_tolerance_option{
    "tolerance", "P%", "Each part's tolerance for the range (default the series', 5% for a stock)."};

inline constexpr OptionRow count_option{
    "count", "N", "Up to N answers for each number of parts, best first, 1 to 20 (default 1)."};

// --count: how many answers for each number of parts, 1 (not given) to code::max_answers.
code::Outcome<int> answers_wanted(const Arguments& arguments);

struct ChosenParts {
    code::PartsBin bin;
    double tolerance = 0;            // a fraction: 0.05 for 5 %
    code::Decimal tolerance_percent; // as the user reads it
    std::vector<std::string> notes;  // what was asked and not needed: an --exclude of no part
};

// Each of the parts' notes on the error stream; they change no exit code.
void report_notes(const Streams& streams, const ChosenParts& parts);

// The parts --series, --min and --max name (E24 from `default_min` to
// `default_max` when not given), or every --stock list together ("-" reads
// `input`); less each --exclude (one that names no part, or is given twice,
// only adds a note); at --tolerance or the parts' own. --stock
// with any of the first three is a usage error, and so is a stock list on
// standard input when something else reads it too.
std::variant<ChosenParts, Refusal> chosen_parts(const Arguments& arguments, const char* default_min,
                                                const char* default_max, std::FILE* input);

} // namespace vellisk::cli
