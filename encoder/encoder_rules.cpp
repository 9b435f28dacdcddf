// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder/encoder_rules.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "model/colour_table.h"
#include "model/number_text.h"
#include "model/ohms_unit.h"

namespace vellisk {

// Rounding the quotient to long double first and then to float gives the
// float nearest to it, as one rounding would. Say q = a / d lies in
// [2^k, 2^(k+1)) and m, a point halfway between two floats there (an odd
// multiple of 2^(k-24)), is not q itself. Then d (q - m) = a - d m is a
// non-zero multiple of 2^(k-24), or of 1 once k > 24. With d < 2^31 that puts
// q more than 2^(k-55) from m, and when k > 24, as d <= a / 2^k < 2^(31-k),
// at least 2^(k-31). A significand of 64 bits or more (x87 extended, or
// binary128) moves q by at most 2^(k-64): never onto m nor across it. So the
// long double lies on the same side of every halfway point as q does, and a q
// that is one is held exactly and goes to the even float, as it should.
static_assert(std::numeric_limits<long double>::digits >= 64, "the one-rounding argument needs 64 bits");

float single_precision_quotient(std::int32_t a, std::int32_t divisor)
{
    if (divisor <= 0)
        throw std::invalid_argument("single_precision_quotient: divisor must be positive");
    return static_cast<float>(static_cast<long double>(a) / divisor);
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
