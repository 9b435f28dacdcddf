#include "encoder/encoder_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "model/colour_table.h"
#include "model/number_text.h"

namespace vellisk {

namespace {

// At or above this the value box is not merely wiped: the user is told why.
// It is a decimal limit, well past what a 32-bit integer holds.
constexpr long double too_large_limit = 9999999999.0L;

TColor entry(const VtocColours& colours, std::size_t index)
{
    // A multiplier past the table shows no band, as the last entry already does.
    return colours[std::min<std::size_t>(index, vtoc_blank_entry)];
}

void paint(std::vector<TickEffect>& effects, EncoderBand band, TColor colour)
{
    effects.emplace_back(std::in_place_type<PaintBand>, PaintBand{band, colour});
}

void write(std::vector<TickEffect>& effects, EncoderText control, std::string text)
{
    effects.emplace_back(std::in_place_type<WriteText>, WriteText{control, std::move(text)});
}

// Nothing to show: the bands vanish into the body. Tolerance bands, digit
// labels and digit texts keep what they had.
void blank(std::vector<TickEffect>& effects, const VtocColours& colours)
{
    write(effects, EncoderText::VtoC_txt, "");
    write(effects, EncoderText::vtocAbbv, "");
    const TColor body = colours[vtoc_blank_entry];
    for (EncoderBand band : {EncoderBand::Sp5Bnd1, EncoderBand::Sp5Bnd2, EncoderBand::Sp5Bnd3, EncoderBand::Sp5Bnd4,
                             EncoderBand::Sp4Bnd1, EncoderBand::Sp4Bnd2, EncoderBand::Sp4Bnd3})
        paint(effects, band, body);
}

// One digit of the value: its label shows the character as read (empty past
// the end), while a missing digit paints as 0. Only "0" to "9" convert.
// The digit text is kept even when it fails to convert.
void digit_band(std::vector<TickEffect>& effects, const VtocColours& colours, std::string_view value_text,
                int position, std::string& digit, EncoderText label, std::initializer_list<EncoderBand> bands)
{
    digit = copy_text(value_text, position, 1);
    write(effects, label, digit);
    if (digit.empty())
        digit.assign(1, '0');
    const std::int32_t d = parse_int(digit);
    for (EncoderBand band : bands)
        paint(effects, band, entry(colours, std::size_t(d)));
}

} // namespace

float single_precision_quotient(std::int32_t a, std::int32_t divisor)
{
    if (divisor <= 0)
        throw std::invalid_argument("single_precision_quotient: divisor must be positive");
    if (a == 0)
        return 0.0f;

    // Scale numerator or denominator by powers of two until the quotient has
    // exactly 24 bits before the binary point; its integer part is then the
    // significand, and the remainder decides the rounding. Both stay below 2^56.
    constexpr std::uint64_t low = std::uint64_t{1} << 23;
    constexpr std::uint64_t high = std::uint64_t{1} << 24;
    std::uint64_t num = std::uint64_t(std::llabs(a));
    std::uint64_t den = std::uint64_t(divisor);
    int exponent = 0;
    while (num >= high * den) {
        den *= 2;
        ++exponent;
    }
    while (num < low * den) {
        num *= 2;
        --exponent;
    }
    std::uint64_t significand = num / den;
    const std::uint64_t twice_remainder = 2 * (num % den);
    if (twice_remainder > den || (twice_remainder == den && significand % 2 == 1))
        ++significand; // 2^24 is still exact: it is 2^23 one exponent up
    const float magnitude = std::ldexp(float(significand), exponent);
    return a < 0 ? -magnitude : magnitude;
}

std::string abbreviated_value(std::int32_t a)
{
    // The units are tried in turn and the last that applies wins; the Giga
    // threshold is one below a thousand million on purpose.
    std::int32_t divisor = 1;
    std::string_view unit = " Ohms";
    if (a >= 1000) {
        divisor = 1000;
        unit = " Kilo Ohms";
    }
    if (a >= 1000000) {
        divisor = 1000000;
        unit = " Mega Ohms";
    }
    if (a >= 999999999) {
        divisor = 1000000000;
        unit = " Giga Ohms";
    }
    if (a <= 999) {
        divisor = 1;
        unit = " Ohms";
    }
    const long double whole = truncate_decimal(single_precision_quotient(a, divisor));
    return decimal_to_text(whole) + std::string(unit);
}

MultiplierEntries multiplier_entries(std::string_view value_text)
{
    const std::size_t n = value_text.size();
    if (n == 0)
        return {vtoc_blank_entry, vtoc_blank_entry};
    if (value_text == "0")
        return {0, 0};
    if (n == 1)
        return {gold_row, silver_row}; // a lone digit d reads d0 x 0.1 and d00 x 0.01
    if (n == 2)
        return {0, gold_row};
    // Only leading zeros make a whole number this long; from 15 characters the
    // multiplier would be 10^13 or more, which no colour stands for. Such a
    // band shows nothing, as the 4-band one of a 14-character text already does.
    const auto clamp = [](std::size_t index) { return int(std::min<std::size_t>(index, vtoc_blank_entry)); };
    return {clamp(n - 2), clamp(n - 3)};
}

std::optional<std::string_view> tolerance_source(std::string_view list_text)
{
    const auto index = tolerance_index_for(list_text);
    if (!index)
        return std::nullopt;
    const ToleranceEntry& entry = tolerance_entries[std::size_t(*index)];
    if (entry.source == ToleranceSource::NoBand)
        return "spBG"; // the 4-band body: the band vanishes
    return colour_rows[std::size_t(entry.row)].swatch;
}

std::vector<TickEffect> encoder_tick(EncoderState& state, const VtocColours& swatches, std::string_view value_text,
                                     Separators separators)
{
    std::vector<TickEffect> effects;
    state.vtoc_colours = swatches;
    const VtocColours& colours = state.vtoc_colours;

    if (value_text.empty()) {
        blank(effects, colours);
        return effects;
    }

    try {
        if (parse_decimal(value_text, separators) >= too_large_limit) {
            // Emptied before the message: the ticks that run while it shows
            // find nothing to complain about, so it comes up once.
            write(effects, EncoderText::VtoC_txt, "");
            effects.emplace_back(std::in_place_type<ShowMessage>, ShowMessage{std::string(too_large_message)});
            blank(effects, colours);
            return effects;
        }

        write(effects, EncoderText::vtocAbbv, abbreviated_value(parse_int(value_text)));

        digit_band(effects, colours, value_text, 1, state.vtoc_dig1, EncoderText::Vtoc_dlbl1,
                   {EncoderBand::Sp4Bnd1, EncoderBand::Sp5Bnd1});
        digit_band(effects, colours, value_text, 2, state.vtoc_dig2, EncoderText::Vtoc_dlbl2,
                   {EncoderBand::Sp4Bnd2, EncoderBand::Sp5Bnd2});
        // The 4-band resistor has no third digit.
        digit_band(effects, colours, value_text, 3, state.vtoc_dig3, EncoderText::Vtoc_dlbl3,
                   {EncoderBand::Sp5Bnd3});

        const MultiplierEntries multiplier = multiplier_entries(value_text);
        paint(effects, EncoderBand::Sp4Bnd3, entry(colours, std::size_t(multiplier.four_band)));
        paint(effects, EncoderBand::Sp5Bnd4, entry(colours, std::size_t(multiplier.five_band)));
    } catch (const EConvertError&) {
        // Not a plain whole number: wiped without a word; the next tick blanks.
        write(effects, EncoderText::VtoC_txt, "");
    }
    return effects;
}

} // namespace vellisk
