// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "resistor_code/numbers/outcome.h"
#include "resistor_code/part_code/decode.h"

// A through-hole part can be read from the wrong end: 10 kΩ 1 % (brown black
// black red brown) reads backwards as 120 Ω 1 %. Both readings, and which of
// them is a value makers sell.
namespace vellisk::code {

struct BandReading {
    Decoded decoded;
    bool standard = false; // see is_standard_value
};

struct BothEnds {
    BandReading forward;
    // The bands read from the other end, when every band there is a colour
    // its place allows and black is not first; a missing tolerance band
    // ("none", last) stays last. None when the code reads the same both ways.
    std::optional<BandReading> reverse;
};

// The forward reading is decode()'s, refusals included.
Outcome<BothEnds> decode_both_ends(const std::vector<std::string_view>& bands);

// Which end is likely band 1: either (both standard, only a meter can tell),
// forward or reverse (only that one is standard), or neither is standard.
enum class LikelyEnd { either, forward, reverse, neither };
LikelyEnd likely_end(const BandReading& forward, const BandReading& reverse);

} // namespace vellisk::code
