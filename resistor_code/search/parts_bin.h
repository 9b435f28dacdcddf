// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"
#include "resistor_code/part_code/e_series.h"

namespace vellisk::code {

// The values a network may be built from, each with how many of it there are.
struct Part {
    Decimal ohms;
    std::optional<int> count; // none: as many as wanted
};

// Distinct values above 0, ascending. More than this many would make the
// tables of pairs the searches keep too large (memory grows with its square).
inline constexpr std::size_t max_distinct_values = 3000;

// A count above this is as good as unlimited: no network has more parts.
inline constexpr int max_network_parts = 4;

// The largest count a list keeps as written (a drawer of parts is saved as it
// was read); one above it is kept as this, which no int sum overflows.
inline constexpr int max_part_count = 1'000'000;

struct PartsBin {
    std::vector<Part> parts;

    bool counts_limit() const;
    // How many of part i one network may use: at most max_network_parts.
    int available(std::size_t i) const;
    // How many parts one network may use in all: the sum of available().
    std::size_t parts_usable() const;
};

// Exact comparison of two values.
std::strong_ordering compare(Decimal a, Decimal b);

// Every value of the series from low to high, both included.
Outcome<PartsBin> series_bin(ESeries series, Decimal low, Decimal high);

// Ascending, each value once: counts add, and no count (unlimited) wins.
std::vector<Part> merged_parts(std::vector<Part> parts);

// Merges repeated values, drops values with a count of 0 and checks the bin
// is not empty, nor too large.
Outcome<PartsBin> stock_bin(std::vector<Part> parts);

// The bin without the value; refused when the bin has no such value.
Outcome<PartsBin> without(PartsBin bin, Decimal value);

} // namespace vellisk::code
