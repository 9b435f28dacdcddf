// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "form_base/control_table.h"
#include "resistor_view/resistor_layout.h"

// Table rows for the pieces every panel draws the same way: resistor pieces and
// the colour legend, placed by the layout rules and coloured from the colour table.
namespace vellisk {

ControlRow piece_row(std::string_view name, ResistorPiece piece, Point body);

ControlRow swatch_row(int colour_row, Point legend_origin);
ControlRow legend_label_row(int colour_row, Point legend_origin);

// The legend in table order: twelve swatches, their labels, then the names
// under gold and silver.
std::vector<ControlRow> legend_rows(Point legend_origin);

// Component names of one drawn resistor, in drawing order; an empty slot name
// leaves that slot out.
struct ResistorNames {
    std::string_view body, left_cap, right_cap, left_lead, right_lead;
    std::array<std::string_view, 5> band_slots; // slots 1-4, then the tolerance slot
};

std::vector<ControlRow> resistor_rows(const ResistorNames& names, Point body);

} // namespace vellisk
