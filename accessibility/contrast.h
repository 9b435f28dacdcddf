// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/tcolor.h"

// How well one colour reads on another, by the WCAG 2 definitions.
namespace vellisk {

// WCAG 2 AA for normal text.
inline constexpr double readable_contrast = 4.5;

double relative_luminance(TColor colour);

// From 1 (same luminance) to 21 (black on white), whichever colour is lighter.
double contrast_ratio(TColor a, TColor b);

// `text` itself when it reads on `background`; otherwise `text` moved toward
// black or white, whichever lies further from the background, just far
// enough, so its hue survives where it can.
TColor readable_on(TColor text, TColor background, double min_ratio = readable_contrast);

// Black or white, whichever reads better on `background`.
TColor plainest_on(TColor background);

// Body text: `text` itself when it reads on `background`, else plainly black
// or white, as a light or dark scheme would have drawn it there.
TColor readable_text_on(TColor text, TColor background);

} // namespace vellisk
