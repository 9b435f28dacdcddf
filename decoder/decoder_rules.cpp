#include "decoder/decoder_rules.h"

#include "model/colour_table.h"
#include "model/number_text.h"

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
    out.temp = int_to_text(state.dig_bnd1);
    out.temp2 = int_to_text(state.dig_bnd2);
    out.temp3 = int_to_text(state.dig_bnd3);

    std::string c2v_digits = out.temp + out.temp2;
    if (five_band)
        c2v_digits += out.temp3;
    const std::int32_t n = parse_int(c2v_digits);

    out.value = format_text("%1n", {static_cast<long double>(n) * state.c2v_multi}, separators);

    const double c2v_value = double(n) * state.c2v_multi;
    // Each unit that applies overrides the one before, so the largest wins;
    // between 999 and 1000 none applies and the box keeps its text.
    double divisor = 1;
    std::string_view unit = " Ohms";
    if (c2v_value >= 1e3) {
        divisor = 1e3;
        unit = " Kilo Ohms";
    }
    if (c2v_value >= 1e6) {
        divisor = 1e6;
        unit = " Mega Ohms";
    }
    if (c2v_value >= 1e9) {
        divisor = 1e9;
        unit = " Giga Ohms";
    }
    if (c2v_value > 999 && c2v_value < 1e3)
        return out;
    const double c2v_scaled = c2v_value / divisor;
    out.abbreviation = decimal_to_text(c2v_scaled, separators) + std::string(unit);
    return out;
}

} // namespace vellisk
