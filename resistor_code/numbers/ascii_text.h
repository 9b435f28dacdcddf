// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Digits and letters as every rule reads them, whatever the user's locale:
// text is single bytes and only the ASCII ones count. std::isdigit and
// std::tolower follow the locale and need an unsigned char, so the rules use
// these instead, the window's and the command line's alike.
namespace vellisk::code {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline std::string ascii_lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = ascii_lower(c);
    return lower;
}

} // namespace vellisk::code
