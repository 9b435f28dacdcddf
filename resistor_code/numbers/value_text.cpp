// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/value_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "resistor_code/numbers/ascii_text.h"

namespace vellisk::code {

namespace {

// What each kind of number is called in a refusal, and what it may end with.
struct QuantityWords {
    std::string_view noun;                  // "'x' is not a <noun>"
    std::string_view examples;              // "expected <examples>"
    std::string_view symbol;                // after a limit: "1e31 Ω"
    std::array<std::string_view, 4> units;  // the ends it may have, in any case; longest first
    char point_letter;                      // the letter of its letter code, in lower case; 0 for none
    std::string_view letter_code;           // an example of its letter code
    bool prefixes;                          // m, k, MEG...
};

// U+03A9 GREEK CAPITAL LETTER OMEGA and U+2126 OHM SIGN look the same.
constexpr QuantityWords resistance_words{
    "value", "a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47", " Ω", {"ohms", "ohm", "\u03a9", "\u2126"},
    'r',     "4k7",                                                 true};
constexpr QuantityWords voltage_words{"voltage", "a number of volts above 0, such as 5, 3.3V or 1.25 V", " V",
                                      {"volts", "volt", "v"},       'v',
                                      "3V3",     true};
constexpr QuantityWords current_words{"current", "a current such as 0.05, 50mA, 50 µA or 5e-5", " A",
                                      {"amps", "amp", "a"},         0,
                                      "",        true};
constexpr QuantityWords ratio_words{"ratio", "a number above 0 and below 1, such as 0.25", "", {}, 0, "", false};
constexpr QuantityWords percent_words{"percentage", "a number such as 5 or 0.25%", " %", {}, 0, "", false};

const QuantityWords& words_of(Quantity quantity)
{
    static constexpr const QuantityWords* table[] = {&resistance_words, &voltage_words, &current_words,
                                                     &ratio_words};
    return *table[int(quantity)];
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool starts_with_any_case(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && ascii_lower(text.substr(0, start.size())) == start;
}

bool ends_with_any_case(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && ascii_lower(text.substr(text.size() - suffix.size())) == suffix;
}

// The text without its unit, if it has one.
std::string_view without_unit(std::string_view text, const QuantityWords& quantity)
{
    for (std::string_view unit : quantity.units)
        if (!unit.empty() && ends_with_any_case(text, unit))
            return trimmed(text.substr(0, text.size() - unit.size()));
    return text;
}

std::size_t digits_from(std::string_view text, std::size_t at)
{
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

// A prefix, or the letter that stands for the unit (R, V), at text[at].
struct Prefix {
    int power = 0;
    std::size_t length = 1;
};

std::optional<Prefix> prefix_at(std::string_view text, std::size_t at, const QuantityWords& quantity)
{
    if (at >= text.size())
        return std::nullopt;
    const std::string_view rest = text.substr(at);
    if (quantity.point_letter != 0 && ascii_lower(rest[0]) == quantity.point_letter)
        return Prefix{0, 1};
    if (!quantity.prefixes)
        return std::nullopt;
    // SPICE's mega, in any case, before m: "1meg" is a megohm, "1m" a milliohm.
    if (starts_with_any_case(rest, "meg"))
        return Prefix{6, 3};
    // U+00B5 MICRO SIGN and U+03BC GREEK SMALL LETTER MU, which keyboards give for µ.
    for (std::string_view micro : {"\u00b5", "\u03bc"})
        if (rest.starts_with(micro))
            return Prefix{-6, micro.size()};
    switch (rest[0]) {
    case 'u':
    case 'U': return Prefix{-6};
    case 'm': return Prefix{-3};
    case 'k':
    case 'K': return Prefix{3};
    case 'M': return Prefix{6};
    case 'G': return Prefix{9};
    case 'T': return Prefix{12};
    default: return std::nullopt;
    }
}

BadValue not_a(std::string_view original, const QuantityWords& quantity, std::string_view why)
{
    return BadValue{quoted(original) + " is not a " + std::string(quantity.noun) + ": " + std::string(why)};
}

// The significant digits of whole and fraction as one number, the power of ten added.
Outcome<Decimal> from_digits(std::string_view original, const QuantityWords& quantity, std::string_view whole,
                             std::string_view fraction, int power)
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
    const Decimal value{n, exponent};
    if (!in_exact_range(value))
        return BadValue{quoted(original) + " is out of range: expected below 1e31" + std::string(quantity.symbol)
                        + ", with no digit past 28 decimal places"};
    return value;
}

// The number in `text`, which is trimmed and without its unit; refusals quote `original`.
Outcome<Decimal> read_number(std::string_view original, std::string_view text, const QuantityWords& quantity)
{
    const BadValue bad = not_a(original, quantity, "expected " + std::string(quantity.examples));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::size_t at = digits_from(text, 0);
    const std::string_view whole = text.substr(0, at);

    if (const auto letter = prefix_at(text, at, quantity)) {
        // Letter code: digits, the letter, digits, nothing else.
        const std::size_t fraction_end = digits_from(text, at + letter->length);
        const std::string_view fraction = text.substr(at + letter->length, fraction_end - at - letter->length);
        if (whole.empty() && fraction.empty())
            return bad;
        if (fraction_end != text.size()) {
            if (prefix_at(text, fraction_end, quantity))
                return not_a(original, quantity,
                             "a letter code has one letter, as in " + std::string(quantity.letter_code));
            return bad;
        }
        return from_digits(original, quantity, whole, fraction, letter->power);
    }

    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction_end = digits_from(text, at + 1);
        fraction = text.substr(at + 1, fraction_end - at - 1);
        if (fraction.empty())
            return bad;
        at = fraction_end;
    } else if (whole.empty()) {
        return bad;
    }
    int power = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digits_at = at + 1;
        const bool negative = digits_at < text.size() && text[digits_at] == '-';
        if (digits_at < text.size() && (text[digits_at] == '-' || text[digits_at] == '+'))
            ++digits_at;
        at = digits_from(text, digits_at);
        if (at == digits_at)
            return not_a(original, quantity, "an exponent needs its power of ten, as in 1e3 or 2.2e-3");
        // Held to a size no value in range needs, so that it cannot overflow; the range check refuses it.
        int exponent = 0;
        for (char c : text.substr(digits_at, at - digits_at))
            exponent = std::min(exponent * 10 + (c - '0'), 100000);
        power = negative ? -exponent : exponent;
    }
    while (at < text.size() && is_space(text[at]))
        ++at;
    // A prefix (4.7 k), or for a resistance the R that stands for its unit (4.7R, 100 R).
    if (const auto prefix = prefix_at(text, at, quantity)) {
        power += prefix->power;
        at += prefix->length;
    }
    if (at != text.size())
        return bad;
    return from_digits(original, quantity, whole, fraction, power);
}

// A comma where the reader expects a point or nothing: the refusal shows what
// either would mean, when it reads ("1,5k": 1.5k; "1,500": 1.500 or 1500).
std::optional<BadValue> comma_hint(std::string_view original, std::string_view text, const QuantityWords& quantity)
{
    const auto reads = [&](const std::string& candidate) {
        return std::holds_alternative<Decimal>(read_number(candidate, without_unit(candidate, quantity), quantity));
    };
    std::string dotted(text), ungrouped;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    std::remove_copy(text.begin(), text.end(), std::back_inserter(ungrouped), ',');
    const bool as_point = std::count(text.begin(), text.end(), ',') == 1 && reads(dotted);
    bool grouped = true; // every comma followed by three digits and no fourth
    for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', at + 1))
        grouped = grouped && digits_from(text, at + 1) == at + 4;
    const bool as_grouping = grouped && reads(ungrouped);
    if (as_point && as_grouping)
        return not_a(original, quantity, "the decimal point is '.' and digits are not grouped: " + dotted + " or "
                                             + ungrouped);
    if (as_point)
        return not_a(original, quantity, "the decimal point is '.': " + dotted);
    if (as_grouping)
        return not_a(original, quantity, "digits are not grouped: " + ungrouped);
    return std::nullopt;
}

// The number in `text` (trimmed, a percentage without its sign), with its unit.
Outcome<Decimal> read_text(std::string_view original, std::string_view text, const QuantityWords& quantity)
{
    auto value = read_number(original, without_unit(text, quantity), quantity);
    if (std::holds_alternative<BadValue>(value) && text.find(',') != std::string_view::npos)
        if (auto hint = comma_hint(original, text, quantity))
            return std::move(*hint);
    return value;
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

Outcome<Decimal> parse_quantity(std::string_view original, Quantity which)
{
    const QuantityWords& quantity = words_of(which);
    if (original.size() > max_value_length)
        return BadValue{quoted(original.substr(0, 20)) + "... is longer than 256 characters: expected "
                        + std::string(quantity.examples)};
    return read_text(original, trimmed(original), quantity);
}

Outcome<Decimal> parse_value(std::string_view text) { return parse_quantity(text, Quantity::resistance); }

Outcome<Decimal> parse_percent(std::string_view original)
{
    std::string_view text = trimmed(original);
    if (!text.empty() && text.back() == '%')
        text = trimmed(text.substr(0, text.size() - 1));
    if (text.size() > 32)
        return not_a(original, percent_words, "expected " + std::string(percent_words.examples));
    return read_text(original, text, percent_words);
}

} // namespace vellisk::code
