// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "model/geometry.h"

namespace vellisk {

// The pieces a drawn resistor is made of, in drawing order: the body first so
// every band lies over it.
enum class ResistorPiece {
    Body,
    LeftCap,
    RightCap,
    LeftLead,
    RightLead,
    Slot1,
    Slot2,
    Slot3,
    Slot4,
    ToleranceSlot,
};

// Where a piece lies for a resistor whose body's top-left corner is at `body`.
Rect piece_rect(ResistorPiece piece, Point body);

// The legend strip of the twelve colour rows, starting at `origin`.
Rect swatch_rect(int row, Point origin);
Point legend_label_place(int row, Point origin);

// The names under the gold and silver swatches.
struct LegendName {
    std::string_view component;
    std::string_view text;
    Point place;
};
std::array<LegendName, 2> legend_names(Point origin);

} // namespace vellisk
