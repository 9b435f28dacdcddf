// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/standard_value.h"

#include <algorithm>
#include <optional>

#include "resistor_code/part_code/e_series.h"

namespace vellisk::code {

namespace {

// Percentages have at most a few decimals, so comparing as doubles is exact enough.
std::optional<ESeries> series_for_tolerance(Decimal tolerance_percent)
{
    const double percent = to_double(tolerance_percent);
    // This bound takes in every tighter tolerance, whereas 1 and 2 must match exactly; 5 % implies
    // no series, leaving E24 to decide.
    if (percent <= 0.5)
        return ESeries::E192;
    if (percent == 1)
        return ESeries::E96;
    if (percent == 2)
        return ESeries::E48;
    return std::nullopt;
}

bool in_series(ESeries series, int three_digits)
{
    const auto values = series_values(series);
    // The binary search relies on the series being in ascending order.
    return std::binary_search(values.begin(), values.end(), three_digits);
}

} // namespace

bool is_standard_value(Decimal ohms, Decimal tolerance_percent)
{
    // The digit limit also keeps the cast to int below in range.
    if (ohms.significand == 0 || digit_count(ohms.significand) > 3)
        return false;
    int three_digits = int(ohms.significand);
    // The lists hold one decade, so 47 becomes 470 and the exponent plays no part.
    for (int i = digit_count(ohms.significand); i < 3; ++i)
        three_digits *= 10;
    const auto implied = series_for_tolerance(tolerance_percent);
    return in_series(ESeries::E24, three_digits) || (implied && in_series(*implied, three_digits));
}

} // namespace vellisk::code
