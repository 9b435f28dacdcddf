// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_view/resistor_layout.h"

#include "model/colour_table.h"

namespace vellisk {

namespace {

constexpr int body_width = 273;
constexpr int body_height = 65;
constexpr int cap_width = 25;
constexpr int cap_overhang = 8; // above and below the body
constexpr int lead_height = 17;
constexpr int slot_width = 17;
constexpr int slot_pitch = 40;
constexpr int first_slot_offset = 16;
constexpr int tolerance_gap = 88; // from slot 4 to the tolerance slot

constexpr int swatch_width = 25;
constexpr int swatch_height = 65;
constexpr int swatch_pitch = 24; // neighbours share their border column

Rect slot(Point body, int offset) { return {body.x + offset, body.y, slot_width, body_height}; }

} // namespace

Rect piece_rect(ResistorPiece piece, Point body)
{
    // Each cap shares its inner column with the body's edge; each lead meets its
    // cap on the cap's outer column and is centred on the body's height.
    const int cap_top = body.y - cap_overhang;
    const int cap_height = body_height + 2 * cap_overhang;
    const int left_cap = body.x - (cap_width - 1);
    const int right_cap = body.x + body_width - 1;
    const int lead_top = body.y + (body_height - lead_height) / 2;
    const int slot4 = first_slot_offset + 3 * slot_pitch;

    switch (piece) {
    case ResistorPiece::Body: return {body.x, body.y, body_width, body_height};
    case ResistorPiece::LeftCap: return {left_cap, cap_top, cap_width, cap_height};
    case ResistorPiece::RightCap: return {right_cap, cap_top, cap_width, cap_height};
    case ResistorPiece::LeftLead: return {body.x - 96, lead_top, 73, lead_height};
    case ResistorPiece::RightLead: return {right_cap + cap_width - 1, lead_top, 81, lead_height};
    case ResistorPiece::Slot1: return slot(body, first_slot_offset);
    case ResistorPiece::Slot2: return slot(body, first_slot_offset + slot_pitch);
    case ResistorPiece::Slot3: return slot(body, first_slot_offset + 2 * slot_pitch);
    case ResistorPiece::Slot4: return slot(body, slot4);
    case ResistorPiece::ToleranceSlot: return slot(body, slot4 + tolerance_gap);
    }
    return {};
}

Rect swatch_rect(int row, Point origin)
{
    return {origin.x + swatch_pitch * row, origin.y, swatch_width, swatch_height};
}

Point legend_label_place(int row, Point origin)
{
    return {origin.x + swatch_pitch * row + 8, origin.y - 16};
}

std::array<LegendName, 2> legend_names(Point origin)
{
    const int top = origin.y + swatch_height - 1;
    return {{
        {"Label18", "Gold", {swatch_rect(gold_row, origin).left, top}},
        {"Label19", "Silver", {origin.x + 272, top}},
    }};
}

} // namespace vellisk
