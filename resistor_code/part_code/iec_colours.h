// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resistor_code/numbers/decimal.h"

// The colour code of IEC 60062:2016, all of it: the window's colour table
// shows twelve of these colours, black to silver, with the same digits and
// multipliers (a test holds the two together), and offers fewer tolerances.
namespace vellisk::code {

// In the window's colour table order, then the colours only the standard has.
enum class Colour { black, brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver, pink };
inline constexpr int colour_count = 13;

// Lower case: "black", "grey".
std::string_view colour_name(Colour colour);

// Any case; "gray" and "purple" are grey and violet.
std::optional<Colour> colour_named(std::string_view word);

std::optional<int> digit_of(Colour colour);
std::optional<Colour> colour_of_digit(int digit);

// The power of ten: pink -3, silver -2, gold -1, black 0 ... white 9.
std::optional<int> multiplier_power(Colour colour);
std::optional<Colour> colour_of_multiplier(int power);
inline constexpr int min_multiplier_power = -3;
inline constexpr int max_multiplier_power = 9;

// In percent: brown 1, red 2, ... gold 5, silver 10. No band means 20 %.
std::optional<Decimal> tolerance_of(Colour colour);
std::optional<Colour> colour_of_tolerance(Decimal percent);
inline constexpr Decimal no_band_tolerance{2, 1};

// In ppm/K: black 250, brown 100, ... grey 1.
std::optional<int> temperature_coefficient_of(Colour colour);

// The colours that can stand where `fits` says, as "a, b or c", in table order.
template <class Fits>
std::string colours_where(Fits fits)
{
    std::string names;
    int left = 0;
    for (int i = 0; i < colour_count; ++i)
        left += fits(Colour(i)) ? 1 : 0;
    for (int i = 0; i < colour_count; ++i) {
        if (!fits(Colour(i)))
            continue;
        names += colour_name(Colour(i));
        --left;
        names += left > 1 ? ", " : left == 1 ? " or " : "";
    }
    return names;
}

// The tolerances that have a colour, smallest first: "0.01, 0.02, ... or 10".
std::string tolerances_with_colours();

} // namespace vellisk::code
