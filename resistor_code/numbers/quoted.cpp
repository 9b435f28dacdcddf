// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/outcome.h"

#include "resistor_code/numbers/utf8.h"

namespace vellisk::code {

namespace {

// Enough to recognise the word; a message never grows with its input.
constexpr std::size_t max_quoted_bytes = 64;

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (0xC2 0x80 to
// 0xC2 0x9F in UTF-8), which some terminals obey as escape sequences.
bool is_control(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    return lead < 0x20 || lead == 0x7f
           || (lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F);
}

} // namespace

std::string printable(std::string_view text, std::size_t max_bytes)
{
    std::string shown;
    std::size_t at = 0;
    while (at < text.size() && at < max_bytes) {
        const std::size_t length = utf8_length(text.substr(at));
        if (length == 0 || is_control(text.substr(at, length)))
            shown += '?';
        else
            shown.append(text.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return at < text.size() ? shown + "..." : shown;
}

std::string quoted(std::string_view word)
{
    std::string text = "'";
    text.append(printable(word, max_quoted_bytes));
    // The ellipsis goes outside the quotes: it is not part of the word.
    const bool cut = word.size() > max_quoted_bytes && text.ends_with("...");
    if (cut)
        text.resize(text.size() - 3);
    text.append(cut ? "'..." : "'");
    return text;
}

} // namespace vellisk::code
