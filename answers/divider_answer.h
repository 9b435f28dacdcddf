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
    // A three-terminal adjustable regulator: its reference in volts (then
    // `wanted` is the output in volts) and its adjust pin's current in amps.
    std::optional<double> adjust = std::nullopt;
    double adj_current = 0;
    // A second aim, when there is one: R1 + R2 in ohms, or the current through R1 in amps.
    std::optional<double> total_aim = std::nullopt, r1_current_aim = std::nullopt;
    // The side held at a part the user has (--r1, --r2), as an index into the bin.
    std::optional<std::size_t> held_r1 = std::nullopt, held_r2 = std::nullopt;
};

// Where each resistor goes, in words: "R1 from the input to the tap, which is
// the output; R2 from the tap to ground", for the regulator's feedback pin,
// or for a bare ratio.
std::string divider_placement(const DividerAnswer& answer);

// divider_placement's line, then one line for the two-part divider and one
// for the three-part one (or "3 parts: 2 parts are already exact"):
// "2 parts: R1 10 kΩ, R2 4.7 kΩ: ratio 0.319728 (-0.08 %), 0.30856 … 0.33124 at ±5 %",
// each runner-up on a line of its own under its size's best, indented by two
// spaces, then where a voltage is known "; Vout 1.59864 V (1.5428 V … 1.6562 V);
// 340.136 µA, 1.15646 mW in R1, 543.537 µW in R2". With a regulator's
// reference the error is the output voltage's, and stands by it: "ratio
// 0.243644, 0.239977 … 0.247349 at ±1 %; Vout 3.28348 V (-0.50 %), 3.2343 V … 3.33365 V; ...".
Lines divider_lines(const code::PartsBin& bin, const DividerAnswer& answer);
// {"ratio": ..., "best": [{"parts", "r1", "r2", "ratio", "error_percent", "min_ratio", "max_ratio",
// "vout", "vout_min", "vout_max", "current_amps", "power_watts": [R1's, R2's]}, ...]}, the voltages,
// current and powers null where none is known, error_percent the output voltage's with a reference;
// the list ends at an exact two-part divider; the wanted ratio with every
// digit when it was given exactly.
std::string divider_json(const code::PartsBin& bin, const DividerAnswer& answer);

// When the wanted ratio lies beyond what any divider of the parts can make:
// "the ratio 0.0001 is out of reach: 2 or 3 parts make 0.000999001 to
// 0.999001; the nearest, ratio 0.000999001, is off by +899.00 %". None otherwise.
std::optional<std::string> divider_out_of_reach_note(const code::PartsBin& bin, const DividerAnswer& answer);

} // namespace vellisk::answers
