// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"

namespace vellisk::code {

inline constexpr std::size_t max_value_length = 256;

// A resistance as people write it:
//   decimal     4700, 4700.0, 4.7k, 4.7 kΩ, 2.2M, 1G, 1T, 470m (m milli, M mega; K is k too)
//   letter code 4k7, 4K7, 1M2, 2G2, 4R7, R47, 0R47, 47R, 4m7 (the letter is the decimal point)
// then an optional unit Ω, ohm or ohms in any case, with or without a space.
// Spaces around the whole are ignored. No sign, exponent or separators; at
// most 19 significant digits, so that every value is held exactly.
Outcome<Decimal> parse_value(std::string_view text);

// A percentage: a plain decimal number with an optional "%", e.g. 5, 0.25%, "1 %".
Outcome<Decimal> parse_percent(std::string_view text);

std::string_view trimmed(std::string_view text);

} // namespace vellisk::code
