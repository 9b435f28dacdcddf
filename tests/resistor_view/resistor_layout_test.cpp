// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/colour_table.h"
#include "resistor_view/resistor_layout.h"

namespace vellisk {
namespace {

// Pins the pixel geometry of the drawn resistor and of the encoder's colour legend, both laid out
// from an origin the caller passes. Rectangles read left, top, width, height, and pieces that join
// share one pixel column, so a width is one more than the distance between its outer columns.
TEST(ResistorLayout, PiecesJoinAsDrawn)
{
    const Point b{120, 32};
    const Rect body = piece_rect(ResistorPiece::Body, b);
    const Rect left_cap = piece_rect(ResistorPiece::LeftCap, b);
    const Rect right_cap = piece_rect(ResistorPiece::RightCap, b);
    const Rect left_lead = piece_rect(ResistorPiece::LeftLead, b);
    const Rect right_lead = piece_rect(ResistorPiece::RightLead, b);
    EXPECT_EQ(body, (Rect{120, 32, 273, 65}));
    // Caps share their inner column with the body's edge and overhang by 8.
    EXPECT_EQ(left_cap, (Rect{96, 24, 25, 81}));
    // The body's last column is 120 + 273 - 1 = 392, where this cap starts.
    EXPECT_EQ(right_cap, (Rect{392, 24, 25, 81}));
    // Leads meet the caps' outer columns, centred on the body.
    EXPECT_EQ(left_lead, (Rect{24, 56, 73, 17}));
    // Centre row 56 + 8 = 64 matches the body's 32 + 32.
    EXPECT_EQ(right_lead, (Rect{416, 56, 81, 17}));
    EXPECT_EQ(piece_rect(ResistorPiece::Slot1, b).left, 136);
    EXPECT_EQ(piece_rect(ResistorPiece::Slot4, b).left, 256);
    EXPECT_EQ(piece_rect(ResistorPiece::ToleranceSlot, b), (Rect{344, 32, 17, 65}));
}

TEST(ResistorLayout, EncoderLegendLandsWhereItsPanelShowsIt)
{
    const Point origin{96, 280};
    EXPECT_EQ(swatch_rect(0, origin), (Rect{96, 280, 25, 65}));
    // 264 right of the origin: eleven of the 24-pixel steps the labels use.
    EXPECT_EQ(swatch_rect(silver_row, origin).left, 360);
    EXPECT_EQ(legend_label_place(3, origin).x, 104 + 24 * 3);
    EXPECT_EQ(legend_label_place(3, origin).y, 264);
    const auto names = legend_names(origin);
    EXPECT_EQ(names[0].place.x, 336);
    EXPECT_EQ(names[1].place.x, 368);
    // The swatches' last row: 280 + 65 - 1.
    EXPECT_EQ(names[1].place.y, 344);
}

} // namespace
} // namespace vellisk
