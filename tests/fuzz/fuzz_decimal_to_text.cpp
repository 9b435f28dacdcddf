// SPDX-License-Identifier: GPL-3.0-or-later
// decimal_to_text and "%1n" on any extended-precision value: never a crash,
// and what they write reads back as the value, to 15 digits and to the cent.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    long double x = 0;
    if (size < 10)
        return 0;
    std::memcpy(&x, data, 10); // the 80 bits that hold the value
    const vellisk::Separators separators =
        size > 10 && (data[10] & 1) ? vellisk::Separators{',', '.'} : vellisk::Separators{'.', ','};

    const std::string text = vellisk::decimal_to_text(x, separators);
    const std::string two_decimals = vellisk::format_text("%1n", {x}, separators);
    if (!std::isfinite(x))
        return 0;

    // Subnormals carry too few bits for a relative bound; a crash is all they can show.
    const long double back = vellisk::parse_decimal(text, separators);
    if (std::fabs(x) >= 1e-4900L && std::fabs(back - x) > std::fabs(x) * 1e-14L)
        __builtin_trap();

    if (std::fabs(x) < 1e15L) {
        std::string plain;
        for (char c : two_decimals)
            if (c != separators.thousands)
                plain += c;
        const long double cents = vellisk::parse_decimal(plain, separators);
        if (std::fabs(cents - x) > 0.005L + std::fabs(x) * 1e-17L)
            __builtin_trap();
    }
    return 0;
}
