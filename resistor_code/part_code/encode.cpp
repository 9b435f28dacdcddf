// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/encode.h"

#include <string>

#include "resistor_code/part_code/smd_marking.h"

namespace vellisk::code {

// Turns a resistance into colour bands and SMD markings. encode() looks up the tolerance's colour
// first, then asks bands_for() for a 2-digit and a 3-digit code, each of which may be missing on
// its own. The tolerance band is added last, because bands_for() returns only digits and
// multiplier.
std::optional<Bands> bands_for(Decimal ohms, int digits)
{
    if (ohms.significand == 0)
        return Bands{Colour::black};
    const int significant = digit_count(ohms.significand);
    if (significant > digits)
        return std::nullopt;
    // Padding the digits with zeros lowers the multiplier to match: 47 x 10^2 in three digits
    // becomes 470 x 10^1, yellow violet black brown.
    const int power = ohms.exponent - (digits - significant);
    const auto multiplier = colour_of_multiplier(power);
    if (!multiplier)
        return std::nullopt;
    Bands bands(static_cast<std::size_t>(digits));
    std::uint64_t n = ohms.significand;
    for (int i = significant; i < digits; ++i)
        n *= 10;
    // Filled from the right, since n % 10 yields the last digit first.
    for (int i = digits - 1; i >= 0; --i, n /= 10)
        bands[std::size_t(i)] = *colour_of_digit(int(n % 10));
    bands.push_back(*multiplier);
    return bands;
}

Outcome<Encoded> encode(Decimal ohms, std::optional<Decimal> tolerance_percent)
{
    std::optional<Colour> tolerance_band;
    if (tolerance_percent) {
        tolerance_band = colour_of_tolerance(*tolerance_percent);
        if (!tolerance_band)
            return BadValue{"no colour stands for a tolerance of " + plain_text(*tolerance_percent)
                            + " %: expected " + tolerances_with_colours() + " %"};
    }
    Encoded encoded{ohms, bands_for(ohms, 2), bands_for(ohms, 3), markings_for(ohms)};
    if (!encoded.bands4 && !encoded.bands5 && encoded.smd.empty())
        return BadValue{quoted(plain_text(ohms) + " Ω") + " cannot be shown in 4 or 5 bands: expected at most"
                        " 2 significant digits from 0.01 Ω to 99 GΩ, or 3 from 0.1 Ω to 999 GΩ"};
    // A single black band is the whole code of a 0 ohm link.
    if (tolerance_band && ohms.significand != 0) {
        // Pointers, so that the band lands in `encoded` itself; a code that is missing stays
        // missing.
        for (auto* bands : {&encoded.bands4, &encoded.bands5})
            if (*bands)
                (*bands)->push_back(*tolerance_band);
    }
    return encoded;
}

} // namespace vellisk::code
