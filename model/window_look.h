// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/tcolor.h"

// The window's own colours, apart from the band colours of the colour table.
namespace vellisk {

inline constexpr TColor panel_background = 16112587; // pale blue, main window too
inline constexpr TColor resistor_body = 14811135;    // also the empty tolerance slot
inline constexpr TColor resistor_cap = 9961471;
inline constexpr TColor resistor_lead = clBlack;

} // namespace vellisk
