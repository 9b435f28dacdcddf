// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"

// The codes printed on surface-mount resistors:
//   3 digits    abc = ab x 10^c         472 = 4.7 kΩ, 100 = 10 Ω
//   4 digits    abcd = abc x 10^d       1002 = 10 kΩ
//   R form      R is the decimal point  4R7 = 4.7 Ω, R010 = 10 mΩ, 47R = 47 Ω
//   EIA-96      two digits index E96 (01 = 100 ... 96 = 976), a letter multiplies:
//               Z 0.001, Y/R 0.01, X/S 0.1, A 1, B/H 10, C 100, D 1000, E 10^4, F 10^5
//   jumper      0, 00, 000, 0000: a 0 Ω link
namespace vellisk::code {

enum class MarkingScheme { three_digit, four_digit, r_point, eia96, jumper };

// "3-digit", "4-digit", "R", "EIA-96", "jumper": the words the JSON answer uses.
std::string_view scheme_name(MarkingScheme scheme);

struct MarkingReading {
    Decimal ohms;
    MarkingScheme scheme;
    // The tolerance parts with this marking usually have; none for a jumper.
    std::optional<Decimal> tolerance_percent;

    friend bool operator==(const MarkingReading&, const MarkingReading&) = default;
};

inline constexpr std::size_t max_marking_length = 4;

// Every reading of the code, in any case: one, or two when R is both the
// decimal point and an EIA-96 letter and the two give different values (the
// decimal point first). A code that reads as nothing is refused, naming
// itself and what a marking looks like.
Outcome<std::vector<MarkingReading>> read_marking(std::string_view code);

// The markings a value can carry, shortest first: the 3-character code (3
// digits, or R as the point below 10 Ω), the 4-character code (4 digits, or
// R as the point below 100 Ω), then the EIA-96 code with its first letter
// (Y, not R; X, not S; B, not H). 0 Ω is "0" and "000". Empty when none fits.
std::vector<std::string> markings_for(Decimal ohms);

} // namespace vellisk::code
