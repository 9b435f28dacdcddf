// SPDX-License-Identifier: GPL-3.0-or-later
// The answers of combine and divider as a window shows them: one row per
// line, each without a line end, made from the core's results alone.
#include <gtest/gtest.h>

#include "answers/combine_answer.h"
#include "answers/divider_answer.h"

namespace vellisk::answers {
namespace {

using namespace vellisk::code;

PartsBin e12(Decimal low, Decimal high) { return std::get<PartsBin>(series_bin(ESeries::E12, low, high)); }

TEST(SearchAnswers, CombineHasARowForEveryPartCountAndNotesATargetOutOfReach)
{
    const PartsBin bin = e12({1, 2}, {1, 4});
    const auto answer = [&](Decimal target, int parts) {
        return CombineAnswer{target, parts, 0.1, {10, 0}, best_networks(bin, target, parts)};
    };
    const CombineAnswer exact = answer({47, 2}, 3);
    EXPECT_EQ(combine_lines(bin, exact), (Lines{"1 part: 4.7 kΩ = 4.7 kΩ (exact), 4.23 kΩ … 5.17 kΩ at ±10 %",
                                                "2 parts: 1 part is already exact", "3 parts: 1 part is already exact"}));
    EXPECT_EQ(out_of_reach_note(bin, exact), std::nullopt);

    const CombineAnswer far = answer({1, 6}, 2);
    EXPECT_EQ(combine_lines(bin, far).size(), 2u);
    EXPECT_EQ(out_of_reach_note(bin, far), "1 MΩ is out of reach: 2 parts make 50 Ω to 20 kΩ; the nearest, 20 kΩ, "
                                           "is off by -98.00 %");
}

TEST(SearchAnswers, DividerHasARowForEachSizeWithVoltagesOnlyWhenOneIsKnown)
{
    const PartsBin bin = e12({1, 3}, {1, 4});
    const Fraction half = quotient({1, 0}, {2, 0});
    const DividerAnswer ratio{0.5, std::nullopt, std::nullopt, 0.1, {10, 0}, best_dividers(bin, half)};
    const Lines lines = divider_lines(bin, ratio);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2 parts: R1 1 kΩ, R2 1 kΩ: ratio 0.5 (exact), 0.45 … 0.55 at ±10 %");
    EXPECT_EQ(lines[1].find("Vout"), std::string::npos);

    DividerAnswer from_input = ratio;
    from_input.input = 10;
    EXPECT_EQ(divider_lines(bin, from_input)[0], lines[0] + "; Vout 5 V (4.5 V … 5.5 V); 5 mA");
}

} // namespace
} // namespace vellisk::answers
