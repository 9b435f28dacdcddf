// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/decode.h"

#include <string>

#include "resistor_code/numbers/ascii_text.h"
#include "resistor_code/part_code/iec_colours.h"

namespace vellisk::code {

namespace {

// What a band stands for in its place: a digit, the multiplier's power of
// ten, the tolerance or the coefficient.
enum class Place { digit, multiplier, tolerance, coefficient };

std::string_view place_name(Place place)
{
    switch (place) {
    case Place::digit: return "a digit";
    case Place::multiplier: return "the multiplier";
    case Place::tolerance: return "the tolerance";
    case Place::coefficient: return "the temperature coefficient";
    }
    return {};
}

// Asks the same lookups that decode() dereferences later, so a colour that passes here is known to
// have a value in its place.
bool fits(Place place, Colour colour)
{
    switch (place) {
    case Place::digit: return digit_of(colour).has_value();
    case Place::multiplier: return multiplier_power(colour).has_value();
    case Place::tolerance: return tolerance_of(colour).has_value();
    case Place::coefficient: return temperature_coefficient_of(colour).has_value();
    }
    return false;
}

// Counts on decode() having refused anything but 3 to 6 bands. Three and four bands start with two
// digits, five and six with three: 6 bands give digit, digit, digit, multiplier, tolerance,
// coefficient.
std::vector<Place> places_for(std::size_t band_count)
{
    std::vector<Place> places(band_count == 3 || band_count == 4 ? 2 : 3, Place::digit);
    places.push_back(Place::multiplier);
    if (band_count >= 4)
        places.push_back(Place::tolerance);
    if (band_count == 6)
        places.push_back(Place::coefficient);
    return places;
}

} // namespace

bool names_no_band(std::string_view word)
{
    return word.size() == 4 && ascii_lower(std::string(word)) == "none";
}

// Checks every band against its place first and computes afterwards, so the lookups below can be
// dereferenced without a test. The first band that does not fit decides the refusal.
Outcome<Decoded> decode(const std::vector<std::string_view>& bands)
{
    if (bands.size() < 3 || bands.size() > 6)
        return BadValue{std::to_string(bands.size()) + (bands.size() == 1 ? " band" : " bands")
                        + " given: expected 3 to 6 colours, such as yellow violet red gold"};

    const auto places = places_for(bands.size());
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (names_no_band(bands[i])) {
            if (places[i] != Place::tolerance)
                return BadValue{quoted(bands[i]) + " cannot be band " + std::to_string(i + 1) + ", "
                                + std::string(place_name(places[i])) + ": expected "
                                + colours_where([&](Colour c) { return fits(places[i], c); })};
            // Stands in for the band, which has no colour: the tolerance below is the missing band's.
            continue;
        }
        const auto colour = colour_named(bands[i]);
        if (!colour)
            return BadValue{quoted(bands[i]) + " is not a colour: expected "
                            + colours_where([](Colour) { return true; })};
        if (!fits(places[i], *colour))
            return BadValue{quoted(bands[i]) + " cannot be band " + std::to_string(i + 1) + ", "
                            + std::string(place_name(places[i])) + ": expected "
                            + colours_where([&](Colour c) { return fits(places[i], c); })
                            + (places[i] == Place::tolerance ? ", or none for no band" : "")};
        // A "none" adds nothing here, so from the tolerance on, an index into colours can be one
        // less than the index into bands and places.
        colours.push_back(*colour);
    }

    std::uint64_t digits = 0;
    std::size_t at = 0;
    // Stops at the multiplier, which places_for() puts after the digits. Brown black black gives
    // 1, 10, then 100, and leaves `at` at 3.
    for (; places[at] == Place::digit; ++at)
        digits = digits * 10 + std::uint64_t(*digit_of(colours[at]));
    const Decimal ohms = make_decimal(digits, *multiplier_power(colours[at++]));
    // With 3 bands `at` is already past the end, and the size test keeps bands[at] from being
    // read. Otherwise `at` is the tolerance's place, the only one where "none" gets this far.
    const bool tolerance_band = places.size() > at && !names_no_band(bands[at]);
    const Decimal tolerance = tolerance_band ? *tolerance_of(colours[at++]) : no_band_tolerance;
    std::optional<int> coefficient;
    // Taken from the back, not by index: after a "none" the coefficient's colour sits one place
    // earlier in colours.
    if (places.back() == Place::coefficient)
        coefficient = temperature_coefficient_of(colours.back());

    const auto [low, high] = tolerance_range(ohms, tolerance);
    return Decoded{ohms, tolerance, low, high, coefficient};
}

std::pair<Decimal, Decimal> tolerance_range(Decimal ohms, Decimal percent)
{
    // ohms x (1 -/+ percent/100), exact: the percent has at most two decimals.
    const int scale_power = 2 - percent.exponent;
    // 10 to the scale power stands for 100 % in units of the percent's last decimal. For 5 % that
    // is 100, giving factors 95 and 105 over 100; for 0.5 % it is 1000, giving 995 and 1005. The
    // subtraction below is unsigned, so the percent must stay below 100.
    std::uint64_t whole = 1;
    for (int i = 0; i < scale_power; ++i)
        whole *= 10;
    return {scaled(ohms, whole - percent.significand, -scale_power),
            scaled(ohms, whole + percent.significand, -scale_power)};
}

} // namespace vellisk::code
