// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tcolor.h"

namespace vellisk {

// One band colour of the resistor colour code.
struct ColourRow {
    std::string_view list_name;    // the word in the list items: "Black"
    std::string_view swatch;       // the legend shape that holds its display colour
    std::optional<int> digit;      // gold and silver have none
    double multiplier;
    std::string_view legend_label; // also the number in front of its list item
    TColor display;
};

inline constexpr int colour_row_count = 12;
inline constexpr int gold_row = 10;
inline constexpr int silver_row = 11;

extern const std::array<ColourRow, colour_row_count> colour_rows;

// "4 - Yellow", "0.1 - Gold": what the band and multiplier lists show for a row.
std::string item_text(const ColourRow& row);

// The ten digit rows' items, then (for the multiplier list) gold and silver.
std::vector<std::string> band_items();
std::vector<std::string> multiplier_items();

// The row whose item text equals the whole text exactly, case and all.
std::optional<int> band_row_for(std::string_view text);
std::optional<int> multiplier_row_for(std::string_view text);

// Where a tolerance band takes its colour from.
enum class ToleranceSource { Swatch, NoBand };

struct ToleranceEntry {
    std::string_view item;
    ToleranceSource source;
    int row;                  // the swatch row, for ToleranceSource::Swatch
    std::string_view label;   // the decoder's tolerance text
};

extern const std::array<ToleranceEntry, 5> tolerance_entries;

std::vector<std::string> tolerance_items();
std::optional<int> tolerance_index_for(std::string_view text);

} // namespace vellisk
