// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_scheme/contrast.h"

#include "model/colour_table.h"
#include "model/window_look.h"

#include <algorithm>
#include <cmath>

namespace vellisk {

namespace {

// Measures colours by luminance and picks or shifts them until text and background contrast
// enough. Channels are made linear, weighted into a luminance, and two luminances give the ratio
// by which the choosing functions test their candidates. Nothing is stored, so a result depends on
// the arguments alone.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int mix(int from, int to, double t) { return int(std::lround(from + (to - from) * t)); }

} // namespace

double relative_luminance(TColor colour)
{
    return 0.2126 * linear(red_of(colour)) + 0.7152 * linear(green_of(colour)) + 0.0722 * linear(blue_of(colour));
}

double contrast_ratio(TColor a, TColor b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // The 0.05 keeps the divisor above zero when the darker colour is black: white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor plainest_on(TColor background)
{
    // A tie goes to black, which wins once the background's luminance reaches about 0.179, where
    // (L + 0.05) squared equals 1.05 * 0.05.
    return contrast_ratio(clBlack, background) >= contrast_ratio(clWhite, background) ? clBlack : clWhite;
}

TColor readable_text_on(TColor text, TColor background)
{
    return contrast_ratio(text, background) >= readable_contrast ? text : plainest_on(background);
}

TColor readable_on(TColor text, TColor background, double min_ratio)
{
    if (contrast_ratio(text, background) >= min_ratio)
        return text;
    const TColor extreme = plainest_on(background);
    // Small steps: the first that reads keeps the most of the colour.
    constexpr int steps = 64;
    // Step 0 would be `text`, already tested, and step 64 would be the extreme, returned below.
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        const TColor candidate = rgb(mix(red_of(text), red_of(extreme), t), mix(green_of(text), green_of(extreme), t),
                                     mix(blue_of(text), blue_of(extreme), t));
        if (contrast_ratio(candidate, background) >= min_ratio)
            return candidate;
    }
    // Returned even where it misses min_ratio: on a background of luminance 0.18 neither black nor
    // white gets past about 4.6, so 7 is out of reach there.
    return extreme;
}

bool is_dark_scheme(TColor window, TColor window_text)
{
    return relative_luminance(window) < relative_luminance(window_text);
}

TColor dark_tone_of(TColor designed, TColor face, TColor text)
{
    const double face_luminance = relative_luminance(face);
    // Each step darkens by one level, so the first that fits is the lightest.
    for (int k = 0; k < 256; ++k) {
        // A channel that reaches 0 stays there while the others go on falling: (200, 100, 50) at k
        // = 60 is (140, 40, 0).
        const TColor tone = rgb(std::max(red_of(designed) - k, 0), std::max(green_of(designed) - k, 0),
                                std::max(blue_of(designed) - k, 0));
        if (relative_luminance(tone) <= face_luminance && contrast_ratio(tone, text) >= enhanced_contrast)
            return tone;
    }
    // Reached only when black itself fails against the text, whose luminance is then under 0.3:
    // 0.35 / 0.05 is just 7.
    return clBlack;
}

TColor outline_on(TColor background)
{
    // Where black falls short of 3:1 the background is so dark that the pale
    // blue shows at better than 5:1.
    return contrast_ratio(clBlack, background) >= visible_contrast ? clBlack : panel_background;
}

} // namespace vellisk
