// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/outcome.h"

#include <cstdint>
#include <utility>

#include "resistor_code/numbers/utf8.h"

namespace vellisk::code {

namespace {

// Enough to recognise the word; a message never grows with its input.
constexpr std::size_t max_quoted_bytes = 64;

constexpr char hex_digits[] = "0123456789ABCDEF";

std::uint32_t code_point(std::string_view character)
{
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
    case 1: return byte(0);
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

// Characters a terminal obeys or shows as nothing, or as a plain space:
// controls (C0, DEL, and C1, which some terminals take for escape
// sequences), spaces other than U+0020, joiners, direction marks, the
// byte-order mark, variation selectors and tags. In a message each would
// hide what is wrong with the word, so they are shown as escapes.
bool is_invisible(std::uint32_t c)
{
    constexpr std::uint32_t ranges[][2] = {
        {0x00, 0x1F},       {0x7F, 0x9F},       {0xA0, 0xA0},       {0xAD, 0xAD},     {0x34F, 0x34F},
        {0x61C, 0x61C},     {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x2000, 0x200F},
        {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& [first, last] : ranges)
        if (c >= first && c <= last)
            return true;
    return false;
}

// "\t", "\x1B", "\u00A0", "\U000E0041": as C, Python and JSON write them.
std::string escaped(std::uint32_t c)
{
    switch (c) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: break;
    }
    const int digits = c < 0x80 ? 2 : c <= 0xFFFF ? 4 : 8;
    std::string text = c < 0x80 ? "\\x" : c <= 0xFFFF ? "\\u" : "\\U";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += hex_digits[(c >> shift) & 0xF];
    return text;
}

// The text shown, up to about max_bytes of it, and whether any was left out.
std::pair<std::string, bool> shown_text(std::string_view text, std::size_t max_bytes)
{
    std::string shown;
    std::size_t at = 0;
    while (at < text.size() && shown.size() < max_bytes) {
        const std::size_t length = utf8_length(text.substr(at));
        if (length == 0) {
            // A byte that is not UTF-8, as that byte.
            const auto byte = static_cast<unsigned char>(text[at]);
            shown.append("\\x").append(1, hex_digits[byte >> 4]).append(1, hex_digits[byte & 0xF]);
            ++at;
            continue;
        }
        const std::string_view character = text.substr(at, length);
        if (const std::uint32_t c = code_point(character); is_invisible(c))
            shown.append(escaped(c));
        else
            shown.append(character);
        at += length;
    }
    return {std::move(shown), at < text.size()};
}

} // namespace

std::string printable(std::string_view text, std::size_t max_bytes)
{
    auto [shown, cut] = shown_text(text, max_bytes);
    return cut ? shown + "..." : shown;
}

std::string quoted(std::string_view word)
{
    // The ellipsis goes outside the quotes: it is not part of the word.
    const auto [shown, cut] = shown_text(word, max_quoted_bytes);
    return "'" + shown + (cut ? "'..." : "'");
}

} // namespace vellisk::code
