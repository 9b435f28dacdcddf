// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/measured.h"

#include <algorithm>

#include "resistor_code/numbers/big_natural.h"
#include "resistor_code/part_code/decode.h"
#include "resistor_code/part_code/iec_colours.h"
#include "resistor_code/part_code/smd_marking.h"

namespace vellisk::code {

namespace {

// Ranges are compared as exact fractions: a reading has up to 19 digits and
// an accuracy as many, and their product may not fit a Decimal.
Fraction exact(Decimal value)
{
    const int base = std::min(value.exponent, 0);
    return {BigNatural::scaled(value, base), BigNatural::scaled(Decimal{1, -base}, 0)};
}

Fraction times(const Fraction& a, const Fraction& b)
{
    return {a.numerator * b.numerator, a.denominator * b.denominator};
}

Fraction plus(const Fraction& a, const Fraction& b)
{
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

// value x (100 - percent) to value x (100 + percent): a range a hundred times
// over, which compares with another made the same way. The percent is below 100.
struct Range {
    Fraction low, high;
};

Range range_of(Decimal value, Decimal percent)
{
    const Fraction hundred = exact({1, 2}), p = exact(percent), v = exact(value);
    return {times(v, distance(hundred, p)), times(v, plus(hundred, p))};
}

bool meets(const Range& a, const Range& b) { return compare(a.low, b.high) <= 0 && compare(b.low, a.high) <= 0; }

Verdict verdict_of(const Range& meter, const Range& part)
{
    if (compare(part.low, meter.low) <= 0 && compare(meter.high, part.high) <= 0)
        return Verdict::within;
    return meets(meter, part) ? Verdict::unsure : Verdict::outside;
}

CodeCheck checked(const Range& meter, Decimal reading, Decimal ohms, std::optional<Decimal> tolerance)
{
    const Decimal percent = tolerance.value_or(Decimal{});
    const auto [low, high] = tolerance_range(ohms, percent);
    std::optional<double> deviation;
    if (ohms.significand != 0) {
        // Worked out exactly, then rounded once: 10.3 against 10 is +3 %, not +3.00000000000001 %.
        const Fraction nominal = exact(ohms), off = distance(exact(reading), nominal);
        const double size = approximate(Fraction{off.numerator * nominal.denominator,
                                                 off.denominator * nominal.numerator}, 2);
        deviation = compare(exact(reading), nominal) < 0 ? -size : size;
    }
    return {ohms, tolerance, low, high, deviation, verdict_of(meter, range_of(ohms, percent))};
}

// One word that is not a colour is a marking, as decode reads it.
Outcome<std::vector<CodeCheck>> code_checks(const Range& meter, Decimal reading,
                                            const std::vector<std::string_view>& words)
{
    std::vector<CodeCheck> checks;
    if (words.size() == 1 && !colour_named(words[0])) {
        const auto readings = read_marking(words[0]);
        if (const auto* bad = std::get_if<BadValue>(&readings))
            return *bad;
        for (const MarkingReading& marking : std::get<std::vector<MarkingReading>>(readings))
            checks.push_back(checked(meter, reading, marking.ohms, marking.tolerance_percent));
        return checks;
    }
    const auto decoded = decode(words);
    if (const auto* bad = std::get_if<BadValue>(&decoded))
        return *bad;
    const Decoded& bands = std::get<Decoded>(decoded);
    checks.push_back(checked(meter, reading, bands.ohms, bands.tolerance_percent));
    return checks;
}

// The colour names of a code at the series' tolerance; a missing tolerance band is "none".
std::optional<std::vector<std::string_view>> band_names(const std::optional<Bands>& bands, bool missing_band)
{
    if (!bands)
        return std::nullopt;
    std::vector<std::string_view> names;
    for (Colour colour : *bands)
        names.push_back(colour_name(colour));
    if (missing_band)
        names.push_back("none");
    return names;
}

CouldBe could_be(ESeries series, Decimal ohms)
{
    const Decimal tolerance = series_tolerance(series);
    // 20 % has no colour: the codes are the bands without one, which decode reads with "none".
    const bool missing_band = tolerance == no_band_tolerance;
    const auto codes = encode(ohms, missing_band ? std::nullopt : std::optional(tolerance));
    CouldBe value{series, ohms, tolerance, std::nullopt, std::nullopt};
    if (const auto* encoded = std::get_if<Encoded>(&codes)) {
        value.bands4 = band_names(encoded->bands4, missing_band);
        value.bands5 = band_names(encoded->bands5, missing_band);
    }
    return value;
}

// Every value of each series (each once) whose own range meets the meter's,
// nearest the reading first. A range that meets the meter's lies within a
// decade of the reading: the tolerance is at most 20 % and the accuracy 50 %.
std::vector<CouldBe> standard_values(const Range& meter, Decimal reading, std::span<const ESeries> series)
{
    std::vector<CouldBe> found;
    if (reading.significand == 0)
        return found;
    const int power = digit_count(reading.significand) - 1 + reading.exponent;
    std::vector<ESeries> seen;
    for (ESeries s : series) {
        if (std::find(seen.begin(), seen.end(), s) != seen.end())
            continue;
        seen.push_back(s);
        for (int decade = power - 1; decade <= power + 1; ++decade)
            for (int digits : series_values(s)) {
                const Decimal ohms = make_decimal(unsigned(digits), decade - 2);
                if (meets(meter, range_of(ohms, series_tolerance(s))))
                    found.push_back(could_be(s, ohms));
            }
    }
    const Fraction at = exact(reading);
    std::stable_sort(found.begin(), found.end(), [&](const CouldBe& a, const CouldBe& b) {
        return compare(distance(exact(a.ohms), at), distance(exact(b.ohms), at)) < 0;
    });
    return found;
}

} // namespace

std::string_view verdict_words(Verdict verdict)
{
    switch (verdict) {
    case Verdict::within: return "in spec";
    case Verdict::outside: return "out of spec";
    case Verdict::unsure: return "unsure";
    }
    return {};
}

Outcome<Measured> measured(Decimal reading, Decimal accuracy_percent, std::span<const ESeries> series,
                           std::optional<std::vector<std::string_view>> code)
{
    if (compare(exact(accuracy_percent), exact(max_accuracy_percent)) > 0)
        return BadValue{"an accuracy of " + plain_text(accuracy_percent) + " % says little of a part: expected 0 to "
                        + plain_text(max_accuracy_percent) + " %"};
    const Range meter = range_of(reading, accuracy_percent);
    const double ohms = to_double(reading), spread = to_double(accuracy_percent) / 100;
    Measured answer{reading, accuracy_percent, ohms * (1 - spread), ohms * (1 + spread), std::nullopt,
                    standard_values(meter, reading, series)};
    if (code) {
        auto checks = code_checks(meter, reading, *code);
        if (auto* bad = std::get_if<BadValue>(&checks))
            return std::move(*bad);
        answer.code = std::move(std::get<std::vector<CodeCheck>>(checks));
    }
    return answer;
}

} // namespace vellisk::code
