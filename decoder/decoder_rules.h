// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/separators.h"

// What the colour-to-value panel records from its lists and computes each tick.
// No Qt here: the panel reads its controls, asks these rules, and writes back.
namespace vellisk {

// The picks the tick reads; the pick handlers are the only writers.
struct DecoderState {
    std::int32_t dig_bnd1 = 0;
    std::int32_t dig_bnd2 = 0;
    std::int32_t dig_bnd3 = 0;
    double c2v_multi = 0.0; // no multiplier picked yet: every value reads 0
};

// A band list's text: the colour row to paint when the text is exactly an
// item, and the digit its first character gives. An empty text gives neither.
// A first character that is not a digit throws EConvertError.
struct BandPick {
    std::optional<int> colour_row;
    std::optional<std::int32_t> digit;
};
BandPick band_pick(std::string_view list_text);

// The texts one tick writes. The abbreviation is absent when the value falls
// between 999 and 1000, where no rule applies and the box keeps its text.
struct DecoderReadout {
    std::array<std::string, 3> digits; // the band digits, each as text
    std::string value;              // ohms, two decimals, grouped
    std::optional<std::string> abbreviation;
};
DecoderReadout decoder_tick(const DecoderState& state, bool five_band,
                            Separators separators = current_separators());

} // namespace vellisk
