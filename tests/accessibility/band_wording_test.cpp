// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "accessibility/band_wording.h"
#include "model/colour_table.h"
#include "model/window_look.h"

namespace vellisk {
namespace {

// Checks the wording given to resistor bands, whole colour codes, swatches and multipliers. One
// slot yields a name and a description, meant to be spoken, and a tooltip, meant to be seen: the
// first two spell out units, the last uses signs. A table of slot cases drives the parameterised
// test, while the later tests cover rules that hold across the colour table or depend on the list
// text. Expected strings are compared whole, so any change of wording must be made here too.
struct SlotCase {
    SlotRole role;
    // The painted colour, with an optional flag; false means that the slot's list names no colour,
    // and then the colour does not count.
    ShownSlot slot;
    const char* name;
    const char* description;
    const char* tooltip;
};

// The test below runs once for each SlotCase in the instantiation that follows it.
class SlotWordingTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotWordingTest, NamesBandColourAndMeaningInWordsAndTheTooltipInSigns)
{
    const SlotCase& c = GetParam();
    // The body colour is passed in because a band painted in that colour has to read as empty.
    const SlotWording wording = slot_wording(c.role, c.slot, resistor_body);
    EXPECT_EQ(wording.name, c.name);
    EXPECT_EQ(wording.description, c.description);
    EXPECT_EQ(wording.tooltip, c.tooltip);
}

// The cases pair ordinary colours with the special states. Violet as multiplier is 10 to the power
// 7, spoken as "10 million" but written out as 10000000 in the tooltip. An empty tolerance slot
// still means 20 percent, while an empty digit band has no value to tell. An unknown colour gets
// no meaning in any of the three texts.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotWordingTest,
    ::testing::Values(
        SlotCase{SlotRole::Band1, {clYellow}, "Band 1: yellow (digit 4)", "Band 1 is yellow, digit 4.",
                 "Band 1: yellow (4)"},
        SlotCase{SlotRole::Band3, {clBlack}, "Band 3: black (digit 0)", "Band 3 is black, digit 0.",
                 "Band 3: black (0)"},
        SlotCase{SlotRole::Multiplier, {clRed}, "Multiplier: red (times 100)", "Multiplier is red, times 100.",
                 "Multiplier: red (\u00d7 100)"},
        SlotCase{SlotRole::Multiplier, {clFuchsia}, "Multiplier: violet (times 10 million)",
                 "Multiplier is violet, times 10 million.", "Multiplier: violet (\u00d7 10000000)"},
        SlotCase{SlotRole::Multiplier, {clWhite}, "Multiplier: white (times 1 billion)",
                 "Multiplier is white, times 1 billion.", "Multiplier: white (\u00d7 1000000000)"},
        SlotCase{SlotRole::Multiplier, {13813952}, "Multiplier: silver (times 0.01)",
                 "Multiplier is silver, times 0.01.", "Multiplier: silver (\u00d7 0.01)"},
        SlotCase{SlotRole::Tolerance, {3975102}, "Tolerance: gold (plus or minus 5 percent)",
                 "Tolerance is gold, plus or minus 5 percent.", "Tolerance: gold (\u00b1 5 %)"},
        // The decoder's "no band" keeps the end-cap colour so that it shows.
        SlotCase{SlotRole::Tolerance, {resistor_cap}, "Tolerance: no band (plus or minus 20 percent)",
                 "Tolerance is no band, plus or minus 20 percent.", "Tolerance: no band (\u00b1 20 %)"},
        // Painted in the body colour: empty, whatever the slot.
        SlotCase{SlotRole::Tolerance, {resistor_body}, "Tolerance: empty (plus or minus 20 percent)",
                 "Tolerance is empty, plus or minus 20 percent.", "Tolerance: empty (\u00b1 20 %)"},
        SlotCase{SlotRole::Band2, {resistor_body}, "Band 2: empty", "Band 2 is empty, no band.", "Band 2: empty"},
        // A list that names no colour: the black under "0 Select" is no choice.
        SlotCase{SlotRole::Multiplier, {clBlack, false}, "Multiplier: not chosen", "Multiplier is not chosen.",
                 "Multiplier: not chosen"},
        SlotCase{SlotRole::Tolerance, {resistor_body, false}, "Tolerance: not chosen", "Tolerance is not chosen.",
                 "Tolerance: not chosen"},
        // A colour outside the table is said to be unknown rather than guessed.
        SlotCase{SlotRole::Band1, {rgb(1, 2, 3)}, "Band 1: unknown colour", "Band 1 is unknown colour.",
                 "Band 1: unknown colour"}));

TEST(SlotWording, OnlyTheTooltipCarriesSigns)
{
    // Goes through the whole colour table, so it also pairs colours with roles they have no value
    // for, such as gold as the first digit. Those wordings must be free of signs as well.
    for (int row = 0; row < colour_row_count; ++row)
        for (SlotRole role : {SlotRole::Band1, SlotRole::Multiplier, SlotRole::Tolerance}) {
            const SlotWording wording = slot_wording(role, {colour_rows[std::size_t(row)].display}, resistor_body);
            // The tooltip is left out of this list on purpose, since signs belong there.
            for (const std::string& spoken : {wording.name, wording.description})
                for (const char* sign : {"\u00d7", "\u00b1", "%"})
                    EXPECT_EQ(spoken.find(sign), std::string::npos) << spoken;
        }
}

TEST(NamesAChoice, OnlyAnItemOfTheSlotsOwnListIsAChoice)
{
    // The text must match an item exactly: "7" alone and "7 - violet" with a small v are both
    // refused. The list depends on the role, so "0.1 - Gold" is a choice for the multiplier but
    // not for a digit band. The prompts "0 Select" and "Select" and an empty text are no choice.
    const struct {
        SlotRole role;
        const char* text;
        bool chosen;
    } cases[] = {
        {SlotRole::Band1, "7 - Violet", true},     {SlotRole::Band1, "0 Select", false},
        {SlotRole::Band2, "7", false},             {SlotRole::Band3, "7 - violet", false},
        {SlotRole::Band1, "0.1 - Gold", false},    {SlotRole::Multiplier, "0.1 - Gold", true},
        {SlotRole::Multiplier, "0 Select", false}, {SlotRole::Multiplier, "", false},
        {SlotRole::Tolerance, "20% - No Band", true}, {SlotRole::Tolerance, "Select", false},
        {SlotRole::Tolerance, "", false},          {SlotRole::Tolerance, "5 - Green", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names_a_choice(c.role, c.text), c.chosen) << c.text;
}

TEST(CodeWording, ReadsTheSlotsInOrder)
{
    // The number of slots passed in gives the "4-band" or "5-band" at the start.
    const std::array<ShownSlot, 4> four{{{clYellow}, {clFuchsia}, {clRed}, {13813952}}};
    EXPECT_EQ(code_wording(four, resistor_body), "4-band code: yellow, violet, red, silver");

    // The last slot is painted in the body colour and is still read out, as "empty", so the
    // listener hears five entries.
    const std::array<ShownSlot, 5> five{{{18070}, {clBlack}, {clBlack}, {clRed}, {resistor_body}}};
    EXPECT_EQ(code_wording(five, resistor_body), "5-band code: brown, black, black, red, empty");

    // The third slot is black but flagged as not chosen, and the flag wins over the colour. The
    // end-cap colour in the last slot reads as "no band", not as "empty".
    const std::array<ShownSlot, 4> unchosen{{{clYellow}, {clFuchsia}, {clBlack, false}, {resistor_cap}}};
    EXPECT_EQ(code_wording(unchosen, resistor_body), "4-band code: yellow, violet, not chosen, no band");
}

TEST(SwatchWording, EveryRowSaysItsColourDigitMultiplierAndAnyTolerance)
{
    // Parts that a colour does not have are left out: yellow has no tolerance here, and gold and
    // silver have no digit. Brown has all three.
    const struct {
        int row;
        const char* spoken;
        const char* tooltip;
    } cases[] = {
        {0, "Black: digit 0, multiplier times 1", "Black: digit 0, multiplier \u00d7 1"},
        {1, "Brown: digit 1, multiplier times 10, tolerance plus or minus 1 percent",
         "Brown: digit 1, multiplier \u00d7 10, tolerance \u00b1 1 %"},
        {4, "Yellow: digit 4, multiplier times 10 thousand", "Yellow: digit 4, multiplier \u00d7 10000"},
        {gold_row, "Gold: multiplier times 0.1, tolerance plus or minus 5 percent",
         "Gold: multiplier \u00d7 0.1, tolerance \u00b1 5 %"},
        {silver_row, "Silver: multiplier times 0.01, tolerance plus or minus 10 percent",
         "Silver: multiplier \u00d7 0.01, tolerance \u00b1 10 %"},
    };
    for (const auto& c : cases) {
        // Spoken and shown wording come from the same row and differ only in how they write signs
        // and large numbers.
        EXPECT_EQ(swatch_wording(c.row).spoken, c.spoken);
        EXPECT_EQ(swatch_wording(c.row).tooltip, c.tooltip);
    }
    // Each row's wording starts with its own list name: none is left out or shared.
    for (int row = 0; row < colour_row_count; ++row)
        EXPECT_EQ(swatch_wording(row).spoken.rfind(colour_rows[std::size_t(row)].list_name, 0), 0u) << row;
}

TEST(SpokenMultiplier, SaysThousandsMillionsAndBillionsAsWords)
{
    // Words replace the zeros only where a whole number is left in front: 100000 is 100 thousand,
    // but 1500 would be 1.5 thousand and stays "1500". Values below a thousand, fractions
    // included, are given as plain figures.
    const std::pair<double, const char*> cases[] = {
        {0.01, "0.01"},       {0.1, "0.1"},          {1, "1"},           {100, "100"},
        {1000, "1 thousand"}, {100000, "100 thousand"}, {1e6, "1 million"}, {1e7, "10 million"},
        {1e8, "100 million"}, {1e9, "1 billion"},    {1500, "1500"},
    };
    for (const auto& [multiplier, words] : cases)
        EXPECT_EQ(spoken_multiplier(multiplier), words) << multiplier;
}

} // namespace
} // namespace vellisk
