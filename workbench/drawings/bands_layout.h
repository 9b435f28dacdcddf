// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/geometry.h"
#include "model/tcolor.h"

// A band code drawn on the designed window's resistor: the same body, caps,
// leads and band slots (resistor_view's layout), in its pixel units, with
// the top-left of the whole at (0, 0). A painter scales it to its row.
namespace vellisk::workbench::drawings {

struct BandsLayout {
    int width = 0, height = 0;
    Rect body, left_cap, right_cap, left_lead, right_lead;
    std::vector<Rect> bands; // band 1 first
};

// Three bands take the first three slots; four add the tolerance slot; five
// take all five slots; six move the tolerance band a little left to make
// room for the temperature band at the right. Fewer than three take the
// first slots; past six, the first six are drawn.
BandsLayout bands_layout(int band_count);

// The colour a band is painted in: the designed window's colour for the
// twelve colours its table shows, pink for the one only the IEC code has;
// nothing for a word that names no colour.
std::optional<TColor> band_colour(std::string_view iec_name);

} // namespace vellisk::workbench::drawings
