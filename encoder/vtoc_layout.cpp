// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder/vtoc_layout.h"

#include <vector>

#include "model/colour_table.h"
#include "resistor_view/drawn_parts.h"

namespace vellisk {

namespace {

// Builds the table of controls for the value-to-colour panel once and lends it out as a read-only
// span. Both resistors are described by the same set of pieces, each placed from its own body
// point, and the colour legend hangs from a third point, so a whole group moves by changing one
// constant. The table is joined from a fixed list, the legend rows made in loops, and a second
// fixed list.
constexpr Point four_band_body{136, 88};
constexpr Point five_band_body{136, 176};
constexpr Point legend{96, 280};

// Rows take these fonts by address, so they must outlive the table; at namespace scope they last
// as long as the program.
constexpr FontChoice band_title_font{"MS Sans Serif", 16};
constexpr FontChoice heading_font{"MS Sans Serif", 13, false, true};

ControlRow button(std::string_view name, Rect place, std::string_view text, int tab_order)
{
    return {.name = name, .kind = Kind::Button, .place = place, .text = text, .tab_order = tab_order};
}

std::vector<ControlRow> make_rows()
{
    using enum ResistorPiece;
    // Binding the body point here keeps a piece from being placed on the wrong resistor: Slot2
    // through `four` starts from y 88, through `five` from y 176.
    const auto four = [](std::string_view name, ResistorPiece piece) { return piece_row(name, piece, four_band_body); };
    const auto five = [](std::string_view name, ResistorPiece piece) { return piece_row(name, piece, five_band_body); };

    // The order the panel was put together in, which decides what lies over what.
    std::vector<ControlRow> rows{
        four(vtoc::spBG, Body),
        five(vtoc::Shape14, Body),
        four("Shape2", LeftCap),
        four(vtoc::Sp4Bnd4, ToleranceSlot),
        four("res_bgcolor", RightCap),
        four("Shape5", RightLead),
        five("Shape6", LeftCap),
        five(vtoc::Sp5Bnd5, ToleranceSlot),
        five("Shape12", RightCap),
        five("Shape13", RightLead),
        label_row("Label1", {136, 36}, "Ohms"),
        // Diagnostic read-outs of the digits under the 4-band resistor.
        label_row(vtoc::Vtoc_dlbl1, {160, 160}, "0", nullptr, false),
        label_row(vtoc::Vtoc_dlbl2, {200, 160}, "0", nullptr, false),
        label_row(vtoc::Vtoc_dlbl3, {240, 160}, "0", nullptr, false),
    };

    // Walked backwards, so Silver is created before Gold, the same order the swatches below take.
    const auto names = legend_names(legend); // Gold, then Silver
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        rows.push_back(label_row(it->component, it->place, it->text));
    // Right to left, except that red came before orange.
    for (int row : {silver_row, gold_row, 9, 8, 7, 6, 5, 4, 2, 3, 1, 0})
        rows.push_back(swatch_row(row, legend));
    // The panel's constructor looks up a swatch for every row below colour_row_count, so a new
    // colour row needs its number in the swatch list above as well.
    for (int row = 0; row < colour_row_count; ++row)
        rows.push_back(legend_label_row(row, legend));

    // Kept apart because these rows must follow the legend. Tab order is set by number, not by
    // position: the value box has 0 though it stands late in the list.
    const std::vector<ControlRow> rest{
        four(vtoc::Sp4Bnd2, Slot2),
        four(vtoc::Sp4Bnd1, Slot1),
        five(vtoc::Sp5Bnd3, Slot3),
        five(vtoc::Sp5Bnd2, Slot2),
        five(vtoc::Sp5Bnd1, Slot1),
        label_row("Label2", {48, 88}, "4 Band", &band_title_font),
        label_row("Label3", {48, 176}, "5 Band", &band_title_font),
        four(vtoc::Shape1, LeftLead),
        five("Shape4", LeftLead),
        label_row(vtoc::label4546, {48, 14}, "Enter Value:", &heading_font),
        // Fixed size: a long abbreviation is cut off rather than spreading.
        {.name = vtoc::vtocAbbv, .kind = Kind::Label, .place = {80, 56, 97, 13}, .text = "9999 Giga Ohms"},
        label_row(vtoc::Tol, {424, 22}, "Tolerance:", &heading_font),
        five(vtoc::Sp5Bnd4, Slot4),
        four(vtoc::Sp4Bnd3, Slot3),
        label_row(vtoc::Label4, {216, 8}, "Nearest Neighbour:", &heading_font),
        label_row(vtoc::dES, {448, 152}, "", nullptr, false),
        label_row("Label5", {369, 41}, "Ohms"),
        {.name = vtoc::VtoC_txt, .kind = Kind::Edit, .place = {48, 32, 89, 21}, .tab_order = 0},
        button(vtoc::Button1, {432, 288, 97, 57}, "Exit", 1),
        {.name = vtoc::vtoc_tol, .kind = Kind::ComboBox, .place = {424, 40, 113, 21}, .text = "Select", .tab_order = 2,
         .items = tolerance_items()},
        button(vtoc::butE12S, {200, 26, 81, 25}, "E12 Series", 3),
        button(vtoc::butE24S, {200, 54, 81, 25}, "E24 Series", 4),
        {.name = vtoc::txtNN, .kind = Kind::Edit, .place = {288, 38, 81, 21}, .tab_order = 5, .read_only = true},
        button(vtoc::Button2, {289, 58, 113, 19}, "Copy to Value Box", 6),
        {.name = vtoc::VtoC_tmr, .kind = Kind::Timer, .interval_ms = 222},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

} // namespace

std::span<const ControlRow> vtoc_rows()
{
    // Built on the first call and never changed afterwards, so spans handed out earlier stay
    // valid.
    static const std::vector<ControlRow> rows = make_rows();
    return rows;
}

} // namespace vellisk
