// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of combine and divider as a window shows them: one row per
// line, each without a line end, made from the core's results alone.
#include <gtest/gtest.h>

#include "answers/combine_answer.h"
#include "answers/divider_answer.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::answers {
namespace {

using namespace vellisk::code;

// Fills small bins with E12 parts, searches them for the networks or dividers nearest a target,
// and compares the finished lines, notes and JSON. An answer carries the request together with the
// search result, so its target and part count must be the ones searched with, and the text
// functions must be given the same bin again. Both limits of a bin are included as parts.
PartsBin e12(Decimal low, Decimal high) { return std::get<PartsBin>(series_bin(ESeries::E12, low, high)); }

TEST(SearchAnswers, CombineHasARowForEveryPartCountAndNotesATargetOutOfReach)
{
    const PartsBin bin = e12({1, 2}, {1, 4});
    const auto answer = [&](Decimal target, int parts) {
        // The tolerance goes in twice, as the fraction 0.1 and as the exact percentage 10, and the
        // two must agree: 4.7 kΩ at ±10 % is 4.23 kΩ to 5.17 kΩ.
        return CombineAnswer{target, parts, 0.1, {10, 0}, best_networks(bin, target, parts)};
    };
    const CombineAnswer exact = answer({47, 2}, 3);
    EXPECT_EQ(combine_lines(bin, exact), (Lines{"1 part: 4.7 kΩ = 4.7 kΩ (exact), 4.23 kΩ … 5.17 kΩ at ±10 %",
                                                "2 parts: 1 part is already exact", "3 parts: 1 part is already exact"}));
    EXPECT_EQ(out_of_reach_note(bin, exact), std::nullopt);

    // Two parts from 100 Ω to 10 kΩ reach from 50 Ω, two of 100 Ω in parallel, to 20 kΩ, two of 10
    // kΩ in series. 20 kΩ is 98 % short of 1 MΩ.
    const CombineAnswer far = answer({1, 6}, 2);
    EXPECT_EQ(combine_lines(bin, far).size(), 2u);
    EXPECT_EQ(out_of_reach_note(bin, far), "1 MΩ is out of reach: 2 parts make 50 Ω to 20 kΩ; the nearest, 20 kΩ, "
                                           "is off by -98.00 %");
}

TEST(SearchAnswers, DividerSaysWhereEachGoesWithVoltagesAndPowerOnlyWhenOneIsKnown)
{
    const PartsBin bin = e12({1, 3}, {1, 4});
    const Fraction half = quotient({1, 0}, {2, 0});
    // The ratio limits put R1 and R2 at opposite ends of their tolerance: 0.9 / (0.9 + 1.1) = 0.45
    // and 1.1 / (1.1 + 0.9) = 0.55.
    const DividerAnswer ratio{0.5, std::nullopt, std::nullopt, 0.1, {10, 0}, best_dividers(bin, half)};
    // Two exact parts end the list, as combine's does.
    EXPECT_EQ(divider_lines(bin, ratio), (Lines{"R1 from the top to the tap; R2 from the tap to ground",
                                                "2 parts: R1 1 kΩ, R2 1 kΩ: ratio 0.5 (exact), 0.45 … 0.55 at ±10 %",
                                                "3 parts: 2 parts are already exact"}));
    // The text has a line saying why 3 parts are not needed, but the JSON has no entry for them.
    EXPECT_EQ(divider_json(bin, ratio).find("\"parts\": 3"), std::string::npos);

    // The copy reuses the search result: an input voltage changes what is printed, not the ratio
    // that was searched for.
    DividerAnswer from_input = ratio;
    from_input.input = 10;
    // 5 mA through each 1 kΩ: 25 mW in each.
    EXPECT_EQ(divider_lines(bin, from_input)[1],
              "2 parts: R1 1 kΩ, R2 1 kΩ: ratio 0.5 (exact), 0.45 … 0.55 at ±10 %; Vout 5 V (4.5 V … 5.5 V); "
              "5 mA, 25 mW in R1, 25 mW in R2");
    EXPECT_NE(divider_json(bin, from_input).find("\"current_amps\": 0.005, \"power_watts\": [0.025, 0.025]"),
              std::string::npos);
    EXPECT_EQ(divider_lines(bin, from_input)[0], "R1 from the input to the tap, which is the output; R2 from the tap to ground");
}

TEST(SearchAnswers, ADividerBeyondThePartsIsOutOfReach)
{
    // 1 kΩ to 10 kΩ: from 10 kΩ + 10 kΩ over 1 kΩ, 1/21, to the other way round, 20/21.
    const PartsBin bin = e12({1, 3}, {1, 4});
    const auto note = [&](const char* top, const char* bottom) {
        const Fraction wanted = quotient(std::get<Decimal>(parse_value(top)), std::get<Decimal>(parse_value(bottom)));
        const DividerAnswer answer{approximate(wanted, 0), std::nullopt, std::nullopt, 0.1, {10, 0},
                                   best_dividers(bin, wanted)};
        return divider_out_of_reach_note(bin, answer);
    };
    EXPECT_EQ(note("1", "2"), std::nullopt);
    // The lowest ratio, 1/21 = 0.047619, is 4.7619 times the wanted 0.01, hence 376.19 % too high.
    EXPECT_EQ(note("1", "100"), "the ratio 0.01 is out of reach: 2 or 3 parts make 0.047619 to 0.952381; the nearest, "
                                "ratio 0.047619, is off by +376.19 %");
    EXPECT_EQ(note("999", "1000"), "the ratio 0.999 is out of reach: 2 or 3 parts make 0.047619 to 0.952381; the "
                                   "nearest, ratio 0.952381, is off by -4.67 %");
}

} // namespace
} // namespace vellisk::answers
