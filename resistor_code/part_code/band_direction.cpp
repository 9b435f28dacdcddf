// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/band_direction.h"

#include <algorithm>

#include "resistor_code/part_code/iec_colours.h"
#include "resistor_code/part_code/standard_value.h"

namespace vellisk::code {

namespace {

BandReading reading(const Decoded& decoded)
{
    return {decoded, is_standard_value(decoded.ohms, decoded.tolerance_percent)};
}

bool reads_the_same_both_ways(const std::vector<std::string_view>& bands)
{
    // "gray" and "grey" are one colour: compare colours, not words.
    return std::equal(bands.begin(), bands.end(), bands.rbegin(),
                      [](std::string_view a, std::string_view b) { return colour_named(a) == colour_named(b); });
}

} // namespace

Outcome<BothEnds> decode_both_ends(const std::vector<std::string_view>& bands)
{
    const auto forward = decode(bands);
    if (const auto* bad = std::get_if<BadValue>(&forward))
        return *bad;
    BothEnds both{reading(std::get<Decoded>(forward)), std::nullopt};
    // A missing last band stays missing from the other end: the bands read
    // backwards are the painted ones, and the code keeps its layout.
    const bool last_missing = names_no_band(bands.back());
    const std::vector<std::string_view> painted(bands.begin(), bands.end() - (last_missing ? 1 : 0));
    if (reads_the_same_both_ways(painted) || colour_named(painted.back()) == Colour::black)
        return both;
    std::vector<std::string_view> reversed(painted.rbegin(), painted.rend());
    if (last_missing)
        reversed.push_back(bands.back());
    const auto backwards = decode(reversed);
    if (const auto* decoded = std::get_if<Decoded>(&backwards))
        both.reverse = reading(*decoded);
    return both;
}

LikelyEnd likely_end(const BandReading& forward, const BandReading& reverse)
{
    if (forward.standard && reverse.standard)
        return LikelyEnd::either;
    if (forward.standard)
        return LikelyEnd::forward;
    if (reverse.standard)
        return LikelyEnd::reverse;
    return LikelyEnd::neither;
}

} // namespace vellisk::code
