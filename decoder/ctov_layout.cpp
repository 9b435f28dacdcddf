// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoder/ctov_layout.h"

#include <vector>

#include "model/colour_table.h"
#include "resistor_view/drawn_parts.h"

namespace vellisk {

namespace {

// Describes the colour-to-value panel as data, one table of rows that the panel's constructor
// passes to build_panel. The table joins four groups in creation order: the resistor's parts,
// placed from one corner point; the lines from each band slot to its list; the colour legend; and
// last the labels, lists, boxes, button and timer. What belongs to band 3 starts hidden, since the
// panel opens with four bands. The rows are made on the first request and shared by later ones.
constexpr Point body{120, 32};
constexpr Point legend{40, 288};

// Rows are made from pointers to these fonts, so they live at namespace scope and last as long as
// the table does.
constexpr FontChoice ohms_font{"MS Sans Serif", 13, true};
constexpr FontChoice at_font{"MS Sans Serif", 21};
constexpr FontChoice underlined{"MS Sans Serif", 11, false, true};

// A one-pixel connector line from a band slot down to its list.
ControlRow line(std::string_view name, Rect place, bool visible = true)
{
    return {.name = name, .kind = Kind::Shape, .place = place, .colour = clBlack, .visible = visible};
}

// The items come by value and are moved in, so the row owns its list. `text` is the starting text
// and is given apart from the items.
ControlRow list(std::string_view name, Rect place, std::string_view text, std::vector<std::string> items,
                int tab_order, bool visible = true)
{
    return {.name = name, .kind = Kind::ComboBox, .place = place, .text = text, .visible = visible,
            .tab_order = tab_order, .items = std::move(items)};
}

std::vector<ControlRow> make_rows()
{
    std::vector<ControlRow> rows = resistor_rows(
        {.body = ctov::Shape3, .left_cap = "Shape2", .right_cap = ctov::res_bgcolor, .left_lead = "Shape1",
         .right_lead = "Shape5",
         .band_slots = {ctov::sh_bnd1, ctov::sh_bnd2, ctov::sh_bnd3, ctov::sh_bndMulti, ctov::sh_bndTol}},
        body);
    // The third slot is hidden by name after the resistor's rows are made, in step with the
    // `false` given to band 3's label, list and three connectors below. The same six names stand
    // in ctov_band3_controls, which the check box shows and hides together; a new band 3 control
    // needs both places.
    for (auto& row : rows)
        if (row.name == ctov::sh_bnd3.name)
            row.visible = false;

    // Each connector is three one-pixel lines that share their corner pixels. For band 1, Shape6
    // covers y 96 to 120, Shape7 runs along y 120 from x 64 to 144, and Shape8 covers y 120 to
    // 152, where the list's top edge lies. Moving a list or the body means moving its three lines
    // too.
    const std::vector<ControlRow> connectors{
        line("Shape6", {144, 96, 1, 25}),   line("Shape7", {64, 120, 81, 1}),
        line("Shape8", {64, 120, 1, 33}),   line("Shape10", {184, 96, 1, 33}),
        line("Shape11", {152, 128, 33, 1}), line("Shape9", {152, 128, 1, 25}),
        line(ctov::Shape13, {224, 96, 1, 33}, false), line(ctov::Shape14, {224, 128, 17, 1}, false),
        line(ctov::Shape12, {240, 128, 1, 25}, false), line("Shape16", {264, 96, 1, 33}),
        line("Shape17", {264, 128, 81, 1}), line("Shape15", {344, 128, 1, 25}),
        line("Shape19", {352, 96, 1, 25}),  line("Shape20", {352, 120, 113, 1}),
        line("Shape18", {464, 120, 1, 33}),
    };
    rows.insert(rows.end(), connectors.begin(), connectors.end());

    const auto legend_strip = legend_rows(legend);
    rows.insert(rows.end(), legend_strip.begin(), legend_strip.end());

    // A local copy, so the item added next goes into this panel's list alone.
    std::vector<std::string> tolerance = tolerance_items();
    tolerance.emplace_back(); // the empty sixth item, which paints nothing

    // Tab order is numbered by row and does not follow the table: tolerance is 0, the multiplier
    // 1, and bands 3, 2 and 1 are 2, 3 and 4. The hidden temp labels receive the three band digits
    // at each tick.
    const std::vector<ControlRow> controls{
        label_row(ctov::Label1, {24, 136}, "Band 1"),
        label_row(ctov::Label2, {112, 136}, "Band 2"),
        label_row(ctov::Label3, {200, 136}, "Band 3", nullptr, false),
        label_row(ctov::Label4, {296, 136}, "Multiplier"),
        label_row(ctov::Label5, {400, 136}, "Tolerance %"),
        label_row(ctov::Label22, {336, 192}, "Ohms", &ohms_font),
        label_row("Label21", {392, 192}, "@", &at_font),
        label_row("Label20", {416, 200}, "Tolerance:", &underlined),
        label_row(ctov::lbl_tol, {472, 200}, "20%"),
        label_row(ctov::Label23, {192, 224}, "Abbrev."),
        {.name = ctov::lbl_toltemp, .kind = Kind::Label, .place = {400, 240, 130, 39},
         .text = "Resistors with no tolerance band, have a default tolerance of +/- 20 %.", .word_wrap = true},
        line(ctov::Shape21, {400, 240, 129, 1}),
        {.name = ctov::Image1, .kind = Kind::Image, .place = {360, 240, 17, 9}},
        {.name = ctov::temp, .kind = Kind::Label, .place = {24, 232, 41, 33}, .text = "temp", .visible = false},
        label_row(ctov::temp2, {72, 232}, "temp2", nullptr, false),
        label_row(ctov::temp3, {120, 232}, "temp3", nullptr, false),
        list(ctov::cbox_bnd1, {24, 152, 81, 21}, "0 Select", band_items(), 4),
        list(ctov::cbox_bnd2, {112, 152, 81, 21}, "0 Select", band_items(), 3),
        list(ctov::cbox_bnd3, {200, 152, 81, 21}, "0 Select", band_items(), 2, false),
        list(ctov::cbox_multi, {296, 152, 81, 21}, "0 Select", multiplier_items(), 1),
        list(ctov::cbox_tol, {400, 152, 97, 21}, "Select", std::move(tolerance), 0),
        {.name = ctov::chk_5band, .kind = Kind::CheckBox, .place = {32, 184, 129, 25}, .text = "Enable 5 Band Mode",
         .tab_order = 5, .hint = "Lets you choose between 4 or 5 band resistor type."},
        {.name = ctov::txt_val_c2v, .kind = Kind::Edit, .place = {232, 192, 105, 21}, .tab_order = 8,
         .read_only = true, .right_to_left_reading = true},
        {.name = ctov::txt_c2v_abbrev, .kind = Kind::Edit, .place = {232, 216, 105, 21}, .tab_order = 6,
         .right_to_left_reading = true},
        {.name = ctov::cmdExit, .kind = Kind::Button, .place = {424, 304, 97, 57}, .text = "Exit", .tab_order = 7},
        {.name = ctov::tmr_c2v_calc, .kind = Kind::Timer, .interval_ms = 150},
    };
    rows.insert(rows.end(), controls.begin(), controls.end());
    return rows;
}

} // namespace

std::span<const ControlRow> ctov_rows()
{
    // Kept for the rest of the program, so the returned span stays valid and each panel reads the
    // same rows.
    static const std::vector<ControlRow> rows = make_rows();
    return rows;
}

} // namespace vellisk
