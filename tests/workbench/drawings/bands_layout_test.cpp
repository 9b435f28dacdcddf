// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/colour_table.h"
#include "model/window_look.h"
#include "resistor_view/resistor_layout.h"
#include "workbench/drawings/bands_layout.h"

namespace vellisk::workbench::drawings {
namespace {

// Shared edges count as inside: a rectangle from 0 of width 10 lies inside another from 0 of width
// 10.
bool inside(const Rect& in, const Rect& out)
{
    return in.left >= out.left && in.top >= out.top && in.left + in.width <= out.left + out.width &&
           in.top + in.height <= out.top + out.height;
}

TEST(BandsLayout, IsTheDesignedResistorWithItsLeadsAtTheEdges)
{
    const BandsLayout l = bands_layout(4);
    EXPECT_EQ(l.left_lead.left, 0);
    EXPECT_EQ(l.left_cap.top, 0);
    EXPECT_EQ(l.right_lead.left + l.right_lead.width, l.width);
    EXPECT_EQ(l.left_cap.height, l.height);
    // The designed window's pieces, moved as one.
    const Point body{l.body.left, l.body.top};
    // The laid-out body's own corner is the origin for every expected piece, so a piece shifted on
    // its own fails.
    EXPECT_EQ(l.body, piece_rect(ResistorPiece::Body, body));
    EXPECT_EQ(l.right_cap, piece_rect(ResistorPiece::RightCap, body));
    EXPECT_EQ(l.bands.front(), piece_rect(ResistorPiece::Slot1, body));
    EXPECT_EQ(l.bands.back(), piece_rect(ResistorPiece::ToleranceSlot, body));
}

TEST(BandsLayout, EachCountHasItsBandsInOrderOnTheBody)
{
    // Counts 7 and 8 are cut to six bands, and 0 must give an empty list.
    for (int count = 0; count <= 8; ++count) {
        SCOPED_TRACE(count);
        const BandsLayout l = bands_layout(count);
        ASSERT_EQ(l.bands.size(), std::size_t(std::min(count, 6)));
        for (std::size_t i = 0; i < l.bands.size(); ++i) {
            EXPECT_TRUE(inside(l.bands[i], l.body));
            if (i > 0) { // apart, left to right
                // Strictly greater, so touching bands fail: after a band at 10 of width 5, the
                // next must start beyond 15.
                EXPECT_GT(l.bands[i].left, l.bands[i - 1].left + l.bands[i - 1].width);
            }
        }
    }
}

TEST(BandsLayout, TheToleranceBandStandsApartFromTheValueBands)
{
    for (int count : {4, 5, 6}) {
        SCOPED_TRACE(count);
        const BandsLayout l = bands_layout(count);
        // The tolerance band is the last of four or five, but with six the temperature band
        // follows it, so its index stays 4.
        const std::size_t tolerance = count == 4 ? 3 : 4;
        // The space before band i, so i must be at least 1; gap(1) lies between the first two
        // value bands.
        auto gap = [&](std::size_t i) { return l.bands[i].left - (l.bands[i - 1].left + l.bands[i - 1].width); };
        EXPECT_GT(gap(tolerance), gap(1));
        if (count == 6) { // the temperature band stays clear of the body's end
            EXPECT_LT(l.bands[5].left + l.bands[5].width, l.body.left + l.body.width);
        }
    }
}

TEST(BandColour, TakesTheDesignedWindowsColoursAndReadsDecodesWords)
{
    EXPECT_EQ(band_colour("black"), colour_rows[0].display);
    EXPECT_EQ(band_colour("Violet"), colour_rows[7].display);
    EXPECT_EQ(band_colour("purple"), colour_rows[7].display);
    EXPECT_EQ(band_colour("gray"), colour_rows[8].display);
    EXPECT_EQ(band_colour("silver"), colour_rows[silver_row].display);
    // Pink has no row in the table, and differs from every colour that has.
    ASSERT_TRUE(band_colour("pink"));
    // The assertion above stops the test when pink has no colour, so it can be dereferenced here.
    for (const ColourRow& row : colour_rows)
        EXPECT_NE(*band_colour("pink"), row.display);
    EXPECT_FALSE(band_colour("none"));
    EXPECT_FALSE(band_colour(""));
}

} // namespace
} // namespace vellisk::workbench::drawings
