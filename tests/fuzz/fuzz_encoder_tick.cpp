// SPDX-License-Identifier: GPL-3.0-or-later
// One encoder tick on any text: the value box keeps only plain whole numbers
// that fit a 32-bit integer, the too-large message comes only for values at or
// over the limit, and every band is painted from the table.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "encoder/encoder_rules.h"
#include "model/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vellisk;
    const std::string text(reinterpret_cast<const char*>(data), size);
    constexpr Separators dot{'.', ','};

    const EncoderTick tick = encoder_tick(text, dot);

    const auto in_table = [](int entry) { return entry >= 0 && entry < vtoc_colour_count; };
    for (const DigitReading& digit : tick.digits)
        if (digit.entry && !in_table(*digit.entry))
            __builtin_trap();
    if (tick.multipliers && !(in_table(tick.multipliers->four_band) && in_table(tick.multipliers->five_band)))
        __builtin_trap();

    const bool plain_digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const std::string significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    const bool fits = plain_digits && significant.size() <= 10
                      && std::stoll("0" + significant) <= std::numeric_limits<std::int32_t>::max();
    if ((tick.end != TickEnd::Painted) == fits)
        __builtin_trap(); // kept text that is no plain whole number, or wiped one that is

    if (tick.end == TickEnd::TooLarge) {
        long double value = 0;
        try {
            value = parse_decimal(text, dot);
        } catch (const EConvertError&) {
            __builtin_trap();
        }
        if (value < too_large_limit)
            __builtin_trap();
    }
    return 0;
}
