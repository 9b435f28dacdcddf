// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_view/drawn_parts.h"

#include <string>

#include "model/colour_table.h"
#include "model/window_look.h"

namespace vellisk {

namespace {

TColor starting_colour(ResistorPiece piece)
{
    // A slot that has not been given a band still shows: slots 1 to 4 start black against the
    // body, while the tolerance slot starts in the body's own colour.
    switch (piece) {
    case ResistorPiece::Body:
    case ResistorPiece::ToleranceSlot: return resistor_body; // an empty tolerance slot vanishes
    case ResistorPiece::LeftCap:
    case ResistorPiece::RightCap: return resistor_cap;
    default: return clBlack; // leads, and digit slots until a band is known
    }
}

} // namespace

ControlRow piece_row(std::string_view name, ResistorPiece piece, Point body)
{
    return {.name = name, .kind = Kind::Shape, .place = piece_rect(piece, body), .colour = starting_colour(piece)};
}

// The row indexes colour_rows unchecked, so it must lie from 0 to colour_row_count - 1.
ControlRow swatch_row(int colour_row, Point legend_origin)
{
    const ColourRow& row = colour_rows[std::size_t(colour_row)];
    return {.name = row.swatch, .kind = Kind::Shape, .place = swatch_rect(colour_row, legend_origin),
            .colour = row.display};
}

// The names are built on the first call and kept until the program ends, so a row that merely
// views its name stays valid. Row 2 gives "Label8", placed 56 right of the origin and 16 above it.
ControlRow legend_label_row(int colour_row, Point legend_origin)
{
    // Label6 to Label17 carry the legend labels "0" to "0.01".
    static const std::array<std::string, colour_row_count> names = [] {
        std::array<std::string, colour_row_count> n;
        for (int i = 0; i < colour_row_count; ++i)
            n[std::size_t(i)] = "Label" + std::to_string(6 + i);
        return n;
    }();
    return label_row(names[std::size_t(colour_row)], legend_label_place(colour_row, legend_origin),
                     colour_rows[std::size_t(colour_row)].legend_label);
}

std::vector<ControlRow> legend_rows(Point legend_origin)
{
    std::vector<ControlRow> rows;
    for (int i = 0; i < colour_row_count; ++i)
        rows.push_back(swatch_row(i, legend_origin));
    // A loop of its own, since sharing the one above would interleave labels with swatches and
    // change the table order.
    for (int i = 0; i < colour_row_count; ++i)
        rows.push_back(legend_label_row(i, legend_origin));
    for (const LegendName& name : legend_names(legend_origin))
        rows.push_back(label_row(name.component, name.place, name.text));
    return rows;
}

std::vector<ControlRow> resistor_rows(const ResistorNames& names, Point body)
{
    std::vector<ControlRow> rows{
        piece_row(names.body, ResistorPiece::Body, body),
        piece_row(names.left_cap, ResistorPiece::LeftCap, body),
        piece_row(names.right_cap, ResistorPiece::RightCap, body),
        piece_row(names.left_lead, ResistorPiece::LeftLead, body),
        piece_row(names.right_lead, ResistorPiece::RightLead, body),
    };
    // Must match band_slots index for index: entry 4 of both is the tolerance slot.
    constexpr std::array slot_pieces{ResistorPiece::Slot1, ResistorPiece::Slot2, ResistorPiece::Slot3,
                                     ResistorPiece::Slot4, ResistorPiece::ToleranceSlot};
    // Leaving a slot out moves no other, because its place comes from the piece and not from its
    // position in the list. With only band_slots[3] empty there are 5 + 4 = 9 rows, and the
    // tolerance slot is still 224 right of the body's left edge.
    for (std::size_t i = 0; i < slot_pieces.size(); ++i)
        if (!names.band_slots[i].empty())
            rows.push_back(piece_row(names.band_slots[i], slot_pieces[i], body));
    return rows;
}

} // namespace vellisk
