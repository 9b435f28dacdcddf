// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry.h"
#include "model/tcolor.h"

// A window or panel described as data: one row a control, in creation order.
// Later rows are drawn over earlier ones; windowed controls (edit boxes, lists,
// check boxes, buttons) always lie above shapes, labels and pictures.
namespace vellisk {

// A control's name, typed with the class the builder makes it as. Tables and
// lookups share one such constant, so a misspelt name does not compile and a
// lookup needs no cast; a table that builds the name as another class fails
// at the lookup with a message naming both.
template <class Widget>
struct ControlName {
    std::string_view name;
    constexpr operator std::string_view() const { return name; }
};

enum class Kind { Shape, Label, Edit, ComboBox, CheckBox, Button, Image, Bevel, Timer, Panel };

struct FontChoice {
    std::string_view family;
    int pixel_height = 11;
    bool bold = false;
    bool underline = false;
};

struct ControlRow {
    std::string_view name;
    Kind kind = Kind::Label;
    Rect place{};                     // a label of width 0 sizes itself to its text
    std::string_view text{};          // caption, edit text, or a combo box's start text
    std::optional<TColor> colour{};   // a shape's brush, a panel's background
    bool visible = true;
    int tab_order = -1;               // windowed controls only
    const FontChoice* font = nullptr;   // null: the parent's font
    std::optional<TColor> text_colour{};
    bool read_only = false;
    bool word_wrap = false;
    bool hand_cursor = false;
    bool right_to_left_reading = false; // honoured only under a right-to-left locale
    std::vector<std::string> items{};
    std::string_view hint{};
    int interval_ms = 0;              // timers
};

// A label at `at` that sizes itself to its text, the common case.
inline ControlRow label_row(std::string_view name, Point at, std::string_view text, const FontChoice* font = nullptr,
                            bool visible = true)
{
    return {.name = name, .kind = Kind::Label, .place = {at.x, at.y, 0, 0}, .text = text, .visible = visible,
            .font = font};
}

// What a host changes in a panel it embeds, applied after the panel's own rows.
struct ControlOverride {
    std::string_view name;
    std::optional<int> width{};
    std::optional<std::string_view> text{};
    std::optional<bool> visible{};
};

} // namespace vellisk
