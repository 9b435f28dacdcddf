// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/bands_layout.h"

#include <algorithm>
#include <array>

#include "model/colour_table.h"
#include "resistor_code/part_code/iec_colours.h"
#include "resistor_view/resistor_layout.h"

namespace vellisk::workbench::drawings {

namespace {

// The designed window's table has no pink (a 1/1000 multiplier): a plain
// pink that stands apart from red, orange and violet.
constexpr TColor pink = rgb(255, 160, 190);

Rect moved(Rect r, int dx) { return {r.left + dx, r.top, r.width, r.height}; }

} // namespace

BandsLayout bands_layout(int band_count)
{
    // Placed so that the left lead starts at x 0 and the caps' tops are at y 0.
    const Rect probe_lead = piece_rect(ResistorPiece::LeftLead, {0, 0});
    const Rect probe_cap = piece_rect(ResistorPiece::LeftCap, {0, 0});
    const Point body{-probe_lead.left, -probe_cap.top};

    BandsLayout l;
    l.body = piece_rect(ResistorPiece::Body, body);
    l.left_cap = piece_rect(ResistorPiece::LeftCap, body);
    l.right_cap = piece_rect(ResistorPiece::RightCap, body);
    l.left_lead = piece_rect(ResistorPiece::LeftLead, body);
    l.right_lead = piece_rect(ResistorPiece::RightLead, body);
    l.width = l.right_lead.left + l.right_lead.width;
    l.height = l.left_cap.height;

    constexpr std::array digits{ResistorPiece::Slot1, ResistorPiece::Slot2, ResistorPiece::Slot3, ResistorPiece::Slot4};
    const Rect tolerance = piece_rect(ResistorPiece::ToleranceSlot, body);
    const int count = std::clamp(band_count, 0, 6);
    const int value_bands = count <= 3 ? count : count == 4 ? 3 : 4;
    for (int i = 0; i < value_bands; ++i)
        l.bands.push_back(piece_rect(digits[std::size_t(i)], body));
    if (count == 4 || count == 5) {
        l.bands.push_back(tolerance);
    } else if (count == 6) {
        // The tolerance band keeps its wider gap after the value bands, and
        // the temperature band takes the tolerance slot.
        l.bands.push_back(moved(tolerance, -32));
        l.bands.push_back(tolerance);
    }
    return l;
}

std::optional<TColor> band_colour(std::string_view iec_name)
{
    const std::optional<code::Colour> colour = code::colour_named(iec_name);
    if (!colour)
        return std::nullopt;
    if (*colour == code::Colour::pink)
        return pink;
    // The table's rows are the IEC colours in the same order (a test holds them together).
    return colour_rows[std::size_t(*colour)].display;
}

} // namespace vellisk::workbench::drawings
