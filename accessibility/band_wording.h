// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "model/tcolor.h"

// What a drawn band, a drawn resistor and a legend swatch say in words, for
// screen readers and for people who cannot tell the colours apart. Colour
// names and meanings come from the colour table.
namespace vellisk {

// What a band slot stands for on its resistor.
enum class SlotRole { Band1, Band2, Band3, Multiplier, Tolerance };

struct SlotWording {
    std::string name;        // "Band 1: yellow (4)", short, also the tooltip
    std::string description; // the same in words a voice reads well
};

// A slot painted `painted` on a body of colour `body`: a slot in the body
// colour is empty.
SlotWording slot_wording(SlotRole role, TColor painted, TColor body);

// "4-band code: yellow, violet, red, silver" for the slots in band order.
std::string code_wording(std::span<const TColor> painted, TColor body);

// "Yellow: digit 4, multiplier × 10000", with the tolerance where the colour has one.
std::string swatch_wording(int colour_row);

} // namespace vellisk
