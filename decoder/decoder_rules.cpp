// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoder/decoder_rules.h"

#include "model/colour_table.h"
#include "model/number_text.h"
#include "model/ohms_unit.h"

namespace vellisk {

BandPick band_pick(std::string_view list_text)
{
    BandPick pick;
    pick.colour_row = band_row_for(list_text);
    // The digit comes from the first character whether or not the text is an
    // item, so a lone "7" or "7 - violet" still records 7.
    const std::string first = copy_text(list_text, 1, 1);
    if (!first.empty())
        pick.digit = parse_int(first);
    return pick;
}

DecoderReadout decoder_tick(const DecoderState& state, bool five_band, Separators separators)
{
    DecoderReadout out;
    out.digits[0] = int_to_text(state.dig_bnd1);
    out.digits[1] = int_to_text(state.dig_bnd2);
    out.digits[2] = int_to_text(state.dig_bnd3);

    std::string c2v_digits = out.digits[0] + out.digits[1];
    if (five_band)
        c2v_digits += out.digits[2];
    const std::int32_t n = parse_int(c2v_digits);

    out.value = format_text("%1n", {static_cast<long double>(n) * state.c2v_multi}, separators);

    const double c2v_value = double(n) * state.c2v_multi;
    const auto unit = ohms_unit(c2v_value, 1e9);
    if (!unit)
        return out; // the box keeps its text
    const double c2v_scaled = c2v_value / unit->divisor;
    out.abbreviation = decimal_to_text(c2v_scaled, separators) + std::string(unit->word);
    return out;
}

} // namespace vellisk
