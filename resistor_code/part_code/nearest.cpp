// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/nearest.h"

#include <algorithm>

namespace vellisk::code {

namespace {

using Wide = unsigned __int128;

Wide power_of_ten(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

Nearest nearest_in(std::span<const int> decade, Decimal ohms)
{
    // ohms = m x 10^k with m in [100, 1000); m = significand / 10^shift, where
    // shift may be negative. Comparisons scale both sides by 10^shift.
    const int shift = digit_count(ohms.significand) - 3;
    const int k = ohms.exponent + shift;
    const Wide scale = power_of_ten(std::max(shift, 0));
    const Wide m = Wide(ohms.significand) * power_of_ten(std::max(-shift, 0)); // m x 10^max(shift,0)

    const auto above_it = std::find_if(decade.begin(), decade.end(), [&](int v) { return Wide(v) * scale >= m; });
    const Decimal above = above_it == decade.end() ? make_decimal(decade.front(), k + 1) : make_decimal(*above_it, k);
    const bool member = above_it != decade.end() && Wide(*above_it) * scale == m;
    const Decimal below = member ? above : make_decimal(*(above_it - 1), k);

    // Nearer by the difference in ohms, the deviation the answer prints: compare
    // m - below with above - m, all scaled by 10^max(shift,0).
    const Wide below_m = Wide(*(member ? above_it : above_it - 1)) * scale;
    const Wide above_m = (above_it == decade.end() ? Wide(decade.front()) * 10 : Wide(*above_it)) * scale;
    const bool lower_nearer = member || m - below_m <= above_m - m;
    const Decimal chosen = lower_nearer ? below : above;

    const double value = to_double(ohms);
    return {ohms, below, above, chosen, (to_double(chosen) - value) / value * 100.0};
}

Outcome<Nearest> nearest(ESeries series, Decimal ohms)
{
    if (ohms.significand == 0)
        return BadValue{quoted(plain_text(ohms)) + " is not above 0 Ω: expected a resistance above 0"};
    return nearest_in(series_values(series), ohms);
}

} // namespace vellisk::code
