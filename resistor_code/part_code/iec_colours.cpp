// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/iec_colours.h"

#include <algorithm>
#include <vector>

#include "resistor_code/numbers/ascii_text.h"

namespace vellisk::code {

namespace {

// Holds the colour code as one table and answers lookups in both directions from it. Going from a
// colour to its meaning indexes the table by the enum's value; going from a meaning to its colour
// tries the forward lookup on each colour in turn through first_colour_where(). The two directions
// therefore cannot disagree. Places where a colour has no meaning come back as an empty optional,
// which matches no value asked for.
struct IecRow {
    Colour colour;
    std::string_view name;
    std::optional<int> digit;
    int multiplier_power;
    Decimal tolerance_percent;
    int temperature_coefficient;
};

// IEC 60062:2016, tables 1 to 3 (0 where the colour stands for nothing).
constexpr Decimal none{};
// Not 0 as in the other columns, because 0 is a real digit, black's.
constexpr auto no_digit = std::nullopt;
// Rows must stand in the order of the Colour enum, since row_of() indexes by its value. The
// assertion below checks only the number of rows, not their order.
constexpr IecRow iec_rows[] = {
    {Colour::black, "black", 0, 0, none, 250},
    {Colour::brown, "brown", 1, 1, {1, 0}, 100},
    {Colour::red, "red", 2, 2, {2, 0}, 50},
    {Colour::orange, "orange", 3, 3, {5, -2}, 15},
    {Colour::yellow, "yellow", 4, 4, {2, -2}, 25},
    {Colour::green, "green", 5, 5, {5, -1}, 20},
    {Colour::blue, "blue", 6, 6, {25, -2}, 10},
    {Colour::violet, "violet", 7, 7, {1, -1}, 5},
    {Colour::grey, "grey", 8, 8, {1, -2}, 1},
    {Colour::white, "white", 9, 9, none, 0},
    {Colour::gold, "gold", no_digit, -1, {5, 0}, 0},
    {Colour::silver, "silver", no_digit, -2, {1, 1}, 0},
    {Colour::pink, "pink", no_digit, -3, none, 0},
};
static_assert(std::size(iec_rows) == colour_count);

const IecRow& row_of(Colour colour) { return iec_rows[int(colour)]; }

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    // Given both ends, std::equal also compares lengths, so "gre" does not match "grey".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return ascii_lower(x) == ascii_lower(y);
    });
}

// The first colour of the table for which `stands_for` holds: each reverse
// lookup is a question asked of every colour in table order.
template <class Predicate>
std::optional<Colour> first_colour_where(Predicate stands_for)
{
    for (int i = 0; i < colour_count; ++i)
        if (stands_for(Colour(i)))
            return Colour(i);
    return std::nullopt;
}

} // namespace

std::string_view colour_name(Colour colour) { return row_of(colour).name; }

std::optional<Colour> colour_named(std::string_view word)
{
    // The table holds one spelling per colour, so the other names are tried before it.
    if (same_ignoring_case(word, "gray"))
        return Colour::grey;
    if (same_ignoring_case(word, "purple"))
        return Colour::violet;
    return first_colour_where([word](Colour c) { return same_ignoring_case(word, colour_name(c)); });
}

std::optional<int> digit_of(Colour colour) { return row_of(colour).digit; }

std::optional<Colour> colour_of_digit(int digit)
{
    // An empty optional never equals an int: asking for 0 finds black, not gold, and 10 finds
    // nothing.
    return first_colour_where([digit](Colour c) { return digit_of(c) == digit; });
}

std::optional<int> multiplier_power(Colour colour) { return row_of(colour).multiplier_power; }

std::optional<Colour> colour_of_multiplier(int power)
{
    return first_colour_where([power](Colour c) { return multiplier_power(c) == power; });
}

std::optional<Decimal> tolerance_of(Colour colour)
{
    const Decimal percent = row_of(colour).tolerance_percent;
    // A zero in the table becomes no tolerance at all, so colour_of_tolerance() finds no colour
    // for 0 %.
    if (percent == none)
        return std::nullopt;
    return percent;
}

std::optional<Colour> colour_of_tolerance(Decimal percent)
{
    return first_colour_where([percent](Colour c) { return tolerance_of(c) == percent; });
}

std::optional<int> temperature_coefficient_of(Colour colour)
{
    const int ppm = row_of(colour).temperature_coefficient;
    if (ppm == 0)
        return std::nullopt;
    return ppm;
}

std::string tolerances_with_colours()
{
    std::vector<Decimal> percents;
    for (int i = 0; i < colour_count; ++i)
        if (auto percent = tolerance_of(Colour(i)))
            percents.push_back(*percent);
    // Table order is not numeric: brown's 1 and red's 2 come before orange's 0.05.
    std::sort(percents.begin(), percents.end(),
              [](Decimal a, Decimal b) { return to_double(a) < to_double(b); });
    std::string text;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        text += plain_text(percents[i]);
        // With ten tolerances, " or " follows the ninth (i = 8), nothing follows the tenth, and
        // commas follow the rest.
        text += i + 2 < percents.size() ? ", " : i + 2 == percents.size() ? " or " : "";
    }
    return text;
}

} // namespace vellisk::code
