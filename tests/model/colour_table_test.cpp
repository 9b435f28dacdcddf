// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "model/colour_table.h"
#include "resistor_code/numbers/ascii_text.h"
#include "resistor_code/part_code/iec_colours.h"

namespace vellisk {
namespace {

TEST(ColourTable, ListItemsReadAsTheListsShowThem)
{
    EXPECT_EQ(band_items().front(), "0 - Black");
    EXPECT_EQ(band_items().back(), "9 - White");
    const auto multipliers = multiplier_items();
    // An ASSERT rather than an EXPECT, because the lines below index entries 10 and 11, which a
    // shorter list would not have.
    ASSERT_EQ(multipliers.size(), 12u);
    EXPECT_EQ(multipliers[10], "0.1 - Gold");
    EXPECT_EQ(multipliers[11], "0.01 - Silver");
    EXPECT_EQ(tolerance_items(),
              (std::vector<std::string>{"1% - Brown", "2% - Red", "5% - Gold", "10% - Silver", "20% - No Band"}));
}

TEST(ColourTable, OnlyTheWholeItemTextInItsOwnCaseMatches)
{
    EXPECT_EQ(band_row_for("4 - Yellow"), 4);
    EXPECT_EQ(multiplier_row_for("0.01 - Silver"), silver_row);
    EXPECT_EQ(tolerance_index_for("20% - No Band"), 4);
    // Each text misses by one thing: case, a trailing space, the missing name, or belonging
    // elsewhere. "0.1 - Gold" is a real item, but of the multiplier list, so the band lookup must
    // not find it.
    for (const char* text : {"4 - yellow", "4 - Yellow ", "4", "", "0 Select", "0.1 - Gold"})
        EXPECT_FALSE(band_row_for(text)) << text;
    EXPECT_FALSE(multiplier_row_for("0.1 - Goldx"));
    EXPECT_FALSE(tolerance_index_for("Select"));
}

// The window shows the IEC colour code's first twelve colours in the code's
// own order; its digits, multipliers and tolerances are the code's.
TEST(ColourTable, AgreesWithTheIecColourCode)
{
    // The row number doubles as the code::Colour value, so reordering either the table or the
    // enumeration breaks these comparisons.
    for (int row = 0; row < colour_row_count; ++row) {
        const ColourRow& colour = colour_rows[std::size_t(row)];
        const auto iec = code::Colour(row);
        EXPECT_EQ(code::ascii_lower(colour.list_name), code::colour_name(iec)) << row;
        EXPECT_EQ(colour.swatch, code::colour_name(iec)) << row;
        EXPECT_EQ(colour.digit, code::digit_of(iec)) << row;
        const int power = *code::multiplier_power(iec);
        // The comparison is exact, so negative powers are built as a quotient: silver's power of
        // -2 gives 1.0 / 100, which rounds to the same double as the literal 0.01. std::pow(10.0,
        // -2) need not.
        EXPECT_EQ(colour.multiplier, power >= 0 ? std::pow(10.0, power) : 1.0 / std::pow(10.0, -power)) << row;
    }
    for (const ToleranceEntry& entry : tolerance_entries) {
        const std::string percent(entry.item.substr(0, entry.item.find('%')));
        // The "No Band" entry stands for no colour, so its tolerance comes from a constant and its
        // row is not looked up.
        const code::Decimal iec = entry.source == ToleranceSource::NoBand
                                      ? code::no_band_tolerance
                                      : *code::tolerance_of(code::Colour(entry.row));
        // The text before the percent sign is compared, so "5% - Gold" must give "5", written just
        // as plain_text writes the tolerance.
        EXPECT_EQ(percent, code::plain_text(iec)) << entry.item;
    }
}

} // namespace
} // namespace vellisk
