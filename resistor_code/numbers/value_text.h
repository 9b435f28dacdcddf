// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"

namespace vellisk::code {

inline constexpr std::size_t max_value_length = 256;

// What a number measures: it decides the unit the number may end with and
// the letter a letter code may use as its decimal point.
enum class Quantity {
    resistance, // Ω, ohm, ohms or R; letter codes with R (4R7)
    voltage,    // V, volt or volts; letter codes with V (3V3)
    current,    // A, amp or amps
    ratio,      // a plain number: no prefix, no unit (a divider's R2/(R1+R2))
};

// A number as people write it:
//   decimal     4700, 4700.0, .47, +47, 4.7k, 4.7 kΩ, 2.2M, 1G, 1T, 470m (m milli, M mega; K is k too)
//   exponent    1e3, 4.7E3, 2.2e-3, 1.5e+2 (a prefix may follow: 1e3k)
//   SPICE       1MEG, 1meg, 1Meg (mega; m alone stays milli), 470u, 470µ, 100 µΩ (micro)
//   letter code 4k7, 4K7, 1M2, 2G2, 4R7, R47, 0R47, 47R, 4m7, 4u7, 3V3 (the letter is the decimal point)
// then an optional unit in any case, with or without a space; a resistance
// may also end in R (4.7R, 100 R). Spaces around the whole are ignored.
// No minus sign and no separators: "1,5k" is refused with the notation it may
// mean, "4k7k" and "1e" with what they lack. At most 19 significant digits,
// and no digit below 10^-28 nor any value from 10^31 up (exact_range_text),
// so that every value is held exactly and every computation can hold it.
Outcome<Decimal> parse_quantity(std::string_view text, Quantity quantity);

// A resistance: parse_quantity(text, Quantity::resistance).
Outcome<Decimal> parse_value(std::string_view text);

// A percentage: a plain number (as a ratio is written) with an optional "%",
// e.g. 5, 0.25%, "1 %", .5%, 1e-1%.
Outcome<Decimal> parse_percent(std::string_view text);

std::string_view trimmed(std::string_view text);

} // namespace vellisk::code
