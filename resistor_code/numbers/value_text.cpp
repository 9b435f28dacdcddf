// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/value_text.h"

#include <optional>

#include "resistor_code/numbers/ascii_text.h"

namespace vellisk::code {

namespace {

constexpr std::string_view value_examples = "a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47";

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool ends_with_any_case(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const auto tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (ascii_lower(tail[i]) != suffix[i])
            return false;
    return true;
}

// The text without its unit, if it has one.
std::string_view without_unit(std::string_view text)
{
    // U+03A9 GREEK CAPITAL LETTER OMEGA and U+2126 OHM SIGN look the same.
    for (std::string_view unit : {"ohms", "ohm", "\u03a9", "\u2126"})
        if (ends_with_any_case(text, unit))
            return trimmed(text.substr(0, text.size() - unit.size()));
    return text;
}

// The power of ten a prefix letter stands for. R is the decimal point of
// the letter code alone.
std::optional<int> prefix_power(char c, bool letter_code)
{
    switch (c) {
    case 'm': return -3;
    case 'k':
    case 'K': return 3;
    case 'M': return 6;
    case 'G': return 9;
    case 'T': return 12;
    case 'R':
    case 'r':
        if (letter_code)
            return 0;
        return std::nullopt;
    default: return std::nullopt;
    }
}

// The significant digits of whole and fraction as one number, the power of ten added.
Outcome<Decimal> from_digits(std::string_view original, std::string_view whole, std::string_view fraction,
                             int power)
{
    std::string digits;
    digits.reserve(whole.size() + fraction.size());
    digits.append(whole).append(fraction);
    int exponent = power - int(fraction.size());
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Decimal{};
    const auto last = digits.find_last_not_of('0');
    exponent += int(digits.size() - 1 - last);
    const std::string_view significant = std::string_view(digits).substr(first, last - first + 1);
    if (significant.size() > std::size_t(max_significant_digits))
        return BadValue{quoted(original) + " has more than 19 significant digits"};
    std::uint64_t n = 0;
    for (char c : significant)
        n = n * 10 + std::uint64_t(c - '0');
    return Decimal{n, exponent};
}

std::size_t digits_from(std::string_view text, std::size_t at)
{
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

Outcome<Decimal> parse_value(std::string_view original)
{
    if (original.size() > max_value_length)
        return BadValue{quoted(original.substr(0, 20)) + "... is longer than 256 characters: expected "
                        + std::string(value_examples)};
    const BadValue bad{quoted(original) + " is not a value: expected " + std::string(value_examples)};
    const std::string_view text = without_unit(trimmed(original));

    const std::size_t whole_end = digits_from(text, 0);
    const std::string_view whole = text.substr(0, whole_end);
    std::size_t at = whole_end;

    if (at < text.size() && !is_digit(text[at]) && text[at] != '.' && !is_space(text[at])) {
        // Letter code: digits, the letter, digits, nothing else.
        const auto power = prefix_power(text[at], true);
        const std::size_t fraction_end = digits_from(text, at + 1);
        const std::string_view fraction = text.substr(at + 1, fraction_end - at - 1);
        if (!power || fraction_end != text.size() || (whole.empty() && fraction.empty()))
            return bad;
        return from_digits(original, whole, fraction, *power);
    }

    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction_end = digits_from(text, at + 1);
        fraction = text.substr(at + 1, fraction_end - at - 1);
        if (fraction.empty())
            return bad;
        at = fraction_end;
    }
    if (whole.empty())
        return bad;
    while (at < text.size() && is_space(text[at]))
        ++at;
    int power = 0;
    if (at < text.size()) {
        const auto prefix = prefix_power(text[at], false);
        if (!prefix || at + 1 != text.size())
            return bad;
        power = *prefix;
    }
    return from_digits(original, whole, fraction, power);
}

Outcome<Decimal> parse_percent(std::string_view original)
{
    const BadValue bad{quoted(original) + " is not a percentage: expected a number such as 5 or 0.25%"};
    std::string_view text = trimmed(original);
    if (!text.empty() && text.back() == '%')
        text = trimmed(text.substr(0, text.size() - 1));
    const std::size_t whole_end = digits_from(text, 0);
    std::string_view fraction;
    if (whole_end < text.size()) {
        if (text[whole_end] != '.')
            return bad;
        fraction = text.substr(whole_end + 1);
        if (fraction.empty() || digits_from(text, whole_end + 1) != text.size())
            return bad;
    }
    if (whole_end == 0 || text.size() > 32)
        return bad;
    return from_digits(original, text.substr(0, whole_end), fraction, 0);
}

} // namespace vellisk::code
