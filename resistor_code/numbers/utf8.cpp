// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/utf8.h"

namespace vellisk::code {

// Measures the UTF-8 sequence at the front of a text. The lead byte gives the length, and the
// bytes after it must be present and be continuation bytes.
std::size_t utf8_length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // The second byte settles what the lead cannot: overlong forms after E0 and F0, surrogates
    // after ED, and values past U+10FFFF after F4.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90)
        || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

} // namespace vellisk::code
