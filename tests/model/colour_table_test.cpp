// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/colour_table.h"

namespace vellisk {
namespace {

TEST(ColourTable, ListItemsReadAsTheListsShowThem)
{
    EXPECT_EQ(band_items().front(), "0 - Black");
    EXPECT_EQ(band_items().back(), "9 - White");
    const auto multipliers = multiplier_items();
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
    for (const char* text : {"4 - yellow", "4 - Yellow ", "4", "", "0 Select", "0.1 - Gold"})
        EXPECT_FALSE(band_row_for(text)) << text;
    EXPECT_FALSE(multiplier_row_for("0.1 - Goldx"));
    EXPECT_FALSE(tolerance_index_for("Select"));
}

} // namespace
} // namespace vellisk
