// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/tcolor.h"

// What a drawn band, a drawn resistor and a legend swatch say in words, for
// screen readers and for people who cannot tell the colours apart. Colour
// names and meanings come from the colour table.
//
// What a screen reader is given is spelt out ("times 10 million", "plus or
// minus 5 percent"): speech synthesisers read "± 5 %" as "plus five percent"
// and may read a long multiplier digit by digit. Tooltips are read by eye and
// keep the signs.
namespace vellisk {

// What a band slot stands for on its resistor.
enum class SlotRole { Band1, Band2, Band3, Multiplier, Tolerance };

// What a slot shows: its paint, and whether that paint is a choice. A slot
// painted from a list is chosen only while the list's text names one of its
// items; under "0 Select" the drawing still shows its black band.
struct ShownSlot {
    TColor painted;
    bool chosen = true;
};

// Whether a list's text is one of the items of the list that paints a slot of
// this role: "7 - Violet" or "20% - No Band" are; "0 Select", "Select", a typed
// "7" and the decoder's empty tolerance item are not.
bool names_a_choice(SlotRole role, std::string_view list_text);

struct SlotWording {
    std::string name;        // "Multiplier: red (times 100)"
    std::string description; // "Multiplier is red, times 100."
    std::string tooltip;     // "Multiplier: red (× 100)"
};

// A slot on a body of colour `body`: a slot in the body colour is empty.
SlotWording slot_wording(SlotRole role, ShownSlot slot, TColor body);

// "4-band code: yellow, violet, red, silver" for the slots in band order.
std::string code_wording(std::span<const ShownSlot> slots, TColor body);

struct SwatchWording {
    std::string spoken;  // "Yellow: digit 4, multiplier times 10 thousand"
    std::string tooltip; // "Yellow: digit 4, multiplier × 10000"
};

// A legend swatch: its colour, digit, multiplier and any tolerance.
SwatchWording swatch_wording(int colour_row);

// "10 million" for 10000000, "0.1" for 0.1: a multiplier as a voice reads it well.
std::string spoken_multiplier(double multiplier);

} // namespace vellisk
