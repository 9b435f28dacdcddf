// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_table.h"

#include <algorithm>

namespace vellisk {

// The band, multiplier and tolerance lists are built from two fixed tables, and a chosen item's
// text is turned back into an index by comparing it with the same generated items. Items keep
// table order, so for bands and multipliers the index found is also the row in colour_rows. The
// order therefore carries meaning: the first ten rows are the digits, and gold_row and silver_row
// must match the last two positions.
const std::array<ColourRow, colour_row_count> colour_rows{{
    {"Black", "black", 0, 1.0, "0", clBlack},
    {"Brown", "brown", 1, 10.0, "1", 18070},
    {"Red", "red", 2, 100.0, "2", clRed},
    {"Orange", "orange", 3, 1e3, "3", 825855},
    {"Yellow", "yellow", 4, 1e4, "4", clYellow},
    {"Green", "green", 5, 1e5, "5", clLime},
    {"Blue", "blue", 6, 1e6, "6", clBlue},
    {"Violet", "violet", 7, 1e7, "7", clFuchsia},
    {"Grey", "grey", 8, 1e8, "8", clGray},
    {"White", "white", 9, 1e9, "9", clWhite},
    {"Gold", "gold", std::nullopt, 0.1, "0.1", 3975102},
    {"Silver", "silver", std::nullopt, 0.01, "0.01", 13813952},
}};

// An index into this table is not a colour row: "5% - Gold" is entry 2 here, while its row field
// leads to colour row 10.
const std::array<ToleranceEntry, 5> tolerance_entries{{
    {"1% - Brown", ToleranceSource::Swatch, 1, "+/- 1%"},
    {"2% - Red", ToleranceSource::Swatch, 2, "+/- 2%"},
    {"5% - Gold", ToleranceSource::Swatch, gold_row, "+/- 5%"},
    {"10% - Silver", ToleranceSource::Swatch, silver_row, "+/- 10%"},
    {"20% - No Band", ToleranceSource::NoBand, 0, "+/- 20%"},
}};

std::string item_text(const ColourRow& row)
{
    std::string text(row.legend_label);
    text += " - ";
    text += row.list_name;
    return text;
}

namespace {

std::vector<std::string> items_of_rows(int count)
{
    std::vector<std::string> items;
    for (int r = 0; r < count; ++r)
        items.push_back(item_text(colour_rows[r]));
    return items;
}

std::optional<int> index_in(const std::vector<std::string>& items, std::string_view text)
{
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end())
        return std::nullopt;
    return int(it - items.begin());
}

} // namespace

std::vector<std::string> band_items() { return items_of_rows(10); }
std::vector<std::string> multiplier_items() { return items_of_rows(colour_row_count); }

std::optional<int> band_row_for(std::string_view text)
{
    // Built at the first call and kept, so later lookups only compare texts. Gold's item is not
    // among these ten, so it gives nullopt here but row 10 from multiplier_row_for.
    static const auto items = band_items();
    return index_in(items, text);
}

std::optional<int> multiplier_row_for(std::string_view text)
{
    static const auto items = multiplier_items();
    return index_in(items, text);
}

std::vector<std::string> tolerance_items()
{
    std::vector<std::string> items;
    for (const auto& entry : tolerance_entries)
        items.emplace_back(entry.item);
    return items;
}

std::optional<int> tolerance_index_for(std::string_view text)
{
    static const auto items = tolerance_items();
    return index_in(items, text);
}

} // namespace vellisk
