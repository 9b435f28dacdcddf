#include "encoder/encoder_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "model/colour_table.h"
#include "model/number_text.h"
#include "model/ohms_unit.h"

namespace vellisk {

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
    // The Giga step starts one below a thousand million on purpose. A whole
    // number always has a unit: none lies between 999 and 1000.
    const OhmsUnit unit = ohms_unit(double(a), 999999999).value();
    const long double whole = truncate_decimal(single_precision_quotient(a, std::int32_t(unit.divisor)));
    return decimal_to_text(whole) + std::string(unit.word);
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

std::optional<int> tolerance_entry(std::string_view list_text)
{
    const auto index = tolerance_index_for(list_text);
    if (!index)
        return std::nullopt;
    const ToleranceEntry& entry = tolerance_entries[std::size_t(*index)];
    if (entry.source == ToleranceSource::NoBand)
        return vtoc_blank_entry; // the band vanishes into the body
    return entry.row;
}

EncoderTick encoder_tick(std::string_view value_text, Separators separators)
{
    EncoderTick tick;
    if (value_text.empty()) {
        tick.end = TickEnd::Blank;
        return tick;
    }
    try {
        if (parse_decimal(value_text, separators) >= too_large_limit) {
            tick.end = TickEnd::TooLarge;
            return tick;
        }
        tick.abbreviation = abbreviated_value(parse_int(value_text));
        // The 4-band resistor shows two of these digits, the 5-band one all three.
        for (int position = 1; position <= 3; ++position) {
            tick.digits.push_back({copy_text(value_text, position, 1), std::nullopt});
            DigitReading& digit = tick.digits.back();
            digit.entry = parse_int(digit.text.empty() ? "0" : digit.text);
        }
        tick.multipliers = multiplier_entries(value_text);
    } catch (const EConvertError&) {
        // Not a plain whole number: wiped without a word; the next tick blanks.
        tick.end = TickEnd::NotWholeNumber;
    }
    return tick;
}

} // namespace vellisk
