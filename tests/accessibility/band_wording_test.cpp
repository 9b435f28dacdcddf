// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "accessibility/band_wording.h"
#include "model/colour_table.h"
#include "model/window_look.h"

namespace vellisk {
namespace {

struct SlotCase {
    SlotRole role;
    TColor painted;
    const char* name;
    const char* description;
};

class SlotWordingTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotWordingTest, NamesBandColourAndMeaning)
{
    const SlotCase& c = GetParam();
    const SlotWording wording = slot_wording(c.role, c.painted, resistor_body);
    EXPECT_EQ(wording.name, c.name);
    EXPECT_EQ(wording.description, c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SlotWordingTest,
    ::testing::Values(
        SlotCase{SlotRole::Band1, clYellow, "Band 1: yellow (4)", "Band 1 is yellow, digit 4."},
        SlotCase{SlotRole::Band3, clBlack, "Band 3: black (0)", "Band 3 is black, digit 0."},
        SlotCase{SlotRole::Band2, clWhite, "Band 2: white (9)", "Band 2 is white, digit 9."},
        SlotCase{SlotRole::Multiplier, clRed, "Multiplier: red (\u00d7 100)", "Multiplier is red, times 100."},
        SlotCase{SlotRole::Multiplier, clWhite, "Multiplier: white (\u00d7 1000000000)",
                 "Multiplier is white, times 1000000000."},
        SlotCase{SlotRole::Multiplier, 3975102, "Multiplier: gold (\u00d7 0.1)", "Multiplier is gold, times 0.1."},
        SlotCase{SlotRole::Multiplier, 13813952, "Multiplier: silver (\u00d7 0.01)",
                 "Multiplier is silver, times 0.01."},
        SlotCase{SlotRole::Tolerance, 3975102, "Tolerance: gold (\u00b1 5 %)",
                 "Tolerance is gold, plus or minus 5 percent."},
        SlotCase{SlotRole::Tolerance, 18070, "Tolerance: brown (\u00b1 1 %)",
                 "Tolerance is brown, plus or minus 1 percent."},
        // The decoder's "no band" keeps the end-cap colour so that it shows.
        SlotCase{SlotRole::Tolerance, resistor_cap, "Tolerance: no band (\u00b1 20 %)",
                 "Tolerance is no band, plus or minus 20 percent."},
        // Painted in the body colour: empty, whatever the slot.
        SlotCase{SlotRole::Tolerance, resistor_body, "Tolerance: empty (\u00b1 20 %)",
                 "Tolerance is empty, plus or minus 20 percent."},
        SlotCase{SlotRole::Band2, resistor_body, "Band 2: empty", "Band 2 is empty, no band."},
        SlotCase{SlotRole::Multiplier, resistor_body, "Multiplier: empty", "Multiplier is empty, no band."},
        // A colour outside the table is said to be unknown rather than guessed.
        SlotCase{SlotRole::Band1, rgb(1, 2, 3), "Band 1: unknown colour", "Band 1 is unknown colour."}));

TEST(CodeWording, ReadsTheSlotsInOrder)
{
    const std::array four{clYellow, clFuchsia, clRed, TColor(13813952)};
    EXPECT_EQ(code_wording(four, resistor_body), "4-band code: yellow, violet, red, silver");

    const std::array five{TColor(18070), clBlack, clBlack, clRed, resistor_body};
    EXPECT_EQ(code_wording(five, resistor_body), "5-band code: brown, black, black, red, empty");

    const std::array cap_tolerance{clBlack, clBlack, clBlack, resistor_cap};
    EXPECT_EQ(code_wording(cap_tolerance, resistor_body), "4-band code: black, black, black, no band");
}

TEST(SwatchWording, EveryRowSaysItsColourDigitMultiplierAndAnyTolerance)
{
    EXPECT_EQ(swatch_wording(4), "Yellow: digit 4, multiplier \u00d7 10000");
    EXPECT_EQ(swatch_wording(0), "Black: digit 0, multiplier \u00d7 1");
    EXPECT_EQ(swatch_wording(1), "Brown: digit 1, multiplier \u00d7 10, tolerance \u00b1 1 %");
    EXPECT_EQ(swatch_wording(gold_row), "Gold: multiplier \u00d7 0.1, tolerance \u00b1 5 %");
    EXPECT_EQ(swatch_wording(silver_row), "Silver: multiplier \u00d7 0.01, tolerance \u00b1 10 %");
    // Each row's wording starts with its own list name: none is left out or shared.
    for (int row = 0; row < colour_row_count; ++row)
        EXPECT_EQ(swatch_wording(row).rfind(colour_rows[std::size_t(row)].list_name, 0), 0u) << row;
}

} // namespace
} // namespace vellisk
