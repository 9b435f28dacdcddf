// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/tcolor.h"

// How well one colour reads on another, by the WCAG 2 definitions.
namespace vellisk {

// WCAG 2 AA for normal text.
inline constexpr double readable_contrast = 4.5;

// WCAG 2 AA for lines and shapes that carry meaning.
inline constexpr double visible_contrast = 3.0;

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

// A desktop's colour scheme is dark when its window face is darker than its text.
bool is_dark_scheme(TColor window, TColor window_text);

// WCAG 2 AAA for normal text.
inline constexpr double enhanced_contrast = 7.0;

// What a designed light background becomes under a dark scheme with the face
// `face` and the text `text`: every channel lowered by the same amount, which
// keeps its hue and its colourfulness, until it is no lighter than the face
// (so it sits among the desktop's dark controls as the designed colour sits
// among light ones) and the text reads on it at 7:1 or better.
TColor dark_tone_of(TColor designed, TColor face, TColor text);

// The outline of a drawn shape on `background`: black, as designed, wherever
// black shows; otherwise the designed pale blue of the panels, which on so
// dark a background always shows.
TColor outline_on(TColor background);

} // namespace vellisk
