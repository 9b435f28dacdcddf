// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "answers/lines.h"
#include "resistor_code/search/divider.h"

// What `divider` answers: the nearest divider of two parts and of three, with
// the output voltage and current where a voltage was given.
namespace vellisk::answers {

// The question and the search's answer, with what shapes the text.
struct DividerAnswer {
    double wanted;                   // the ratio asked for
    std::optional<double> input;     // --in, volts
    std::optional<double> reference; // --ref, volts
    double tolerance;                // a fraction
    code::Decimal tolerance_percent;
    code::Dividers best;
    std::optional<code::Decimal> wanted_exactly = std::nullopt; // the ratio as given, when it was (--ratio)
};

// One line for the two-part divider and one for the three-part one:
// "2 parts: R1 10 kΩ, R2 4.7 kΩ: ratio 0.319728 (-0.08 %), 0.30856 … 0.33124 at ±5 %",
// each runner-up on a line of its own under its size's best, indented by two spaces,
// then "; Vout 1.59864 V (1.5428 V … 1.6562 V); 340.136 µA" where a voltage is known. With a
// regulator's reference the error is the output voltage's, and stands by it:
// "ratio 0.243644, 0.239977 … 0.247349 at ±1 %; Vout 3.28348 V (-0.50 %), 3.2343 V … 3.33365 V; 695.652 µA".
Lines divider_lines(const code::PartsBin& bin, const DividerAnswer& answer);
// {"ratio": ..., "best": [{"parts", "r1", "r2", "ratio", "error_percent", "min_ratio", "max_ratio",
// (error_percent the output voltage's with a reference)
// "vout", "vout_min", "vout_max", "current_amps"}, ...]}, the voltages and current null where none is known;
// the wanted ratio with every digit when it was given exactly.
std::string divider_json(const code::PartsBin& bin, const DividerAnswer& answer);

} // namespace vellisk::answers
