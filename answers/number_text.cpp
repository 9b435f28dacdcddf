// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vellisk::answers {

// Turns doubles into short text or rounded decimals for the answers. The percent functions build
// on each other: error_text adds the unit to percent_text, which hands all but the tiniest figures
// to signed_percent. si_text scales a value and leaves its digits to six_digits. Digits come from
// to_chars, so the locale has no say.
std::string signed_percent(double percent, int decimals)
{
    if (!std::isfinite(percent) || std::fabs(percent) > far_off_percent)
        return "far off";
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(percent * scale) / scale;
    char text[64] = "+";
    // A negative figure brings its own minus, which overwrites the "+"; others are written after
    // it. A negative zero is replaced by 0.0 below, or it would print a minus.
    char* const start = rounded < 0 ? text : text + 1;
    *std::to_chars(start, text + sizeof text - 1, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, decimals).ptr
        = '\0';
    return text;
}

std::string percent_text(double percent)
{
    if (!std::isfinite(percent) || std::fabs(percent) > far_off_percent)
        return "far off";
    const double size = std::fabs(percent);
    if (percent == 0 || size >= 0.01)
        return signed_percent(percent, 2);
    // Two significant digits: as decimals while that stays short, then with an exponent.
    const int power = int(std::floor(std::log10(size)));
    // One decimal more than the first digit's place keeps two digits: 0.00012 has power -4, so
    // five decimals.
    if (power >= -6)
        return signed_percent(percent, 1 - power);
    char text[32] = "+";
    char* const start = percent < 0 ? text : text + 1;
    *std::to_chars(start, text + sizeof text - 1, percent, std::chars_format::scientific, 1).ptr = '\0';
    // "1.2e-09" as "1.2e-9".
    std::string written = text;
    // Only a one-digit exponent is padded with a zero, so "e-12" does not match and stays whole.
    const std::size_t zero = written.find("e-0");
    if (zero != std::string::npos)
        written.erase(zero + 2, 1);
    return written;
}

std::string error_text(double percent)
{
    const std::string text = percent_text(percent);
    // Compares with the exact words percent_text returns; change them in both places.
    return text == "far off" ? text : text + " %";
}

std::string six_digits(double value)
{
    if (value == 0 || !std::isfinite(value))
        return "0";
    // 340.136 has its first digit at power 2, so 5 - 2 = 3 decimals; from a million up the clamp
    // gives none and every integer digit stays.
    const int decimals = std::clamp(5 - int(std::floor(std::log10(std::fabs(value)))), 0, 100);
    // Room for the largest double written out in full.
    char text[400];
    std::string written(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
    // Zeros are cut only after a point, or 100 would become 1.
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.')
            written.pop_back();
    }
    return written;
}

std::string si_text(double value, const char* unit)
{
    static constexpr const char* prefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
    int group = 0;
    // 0.000340136 gives -3.47 / 3, floored to -2: times a million it is 340.136, and prefixes[2]
    // is "µ". Values beyond the table keep its end prefix; zero and negative ones get none.
    if (value > 0 && std::isfinite(value))
        group = std::clamp(int(std::floor(std::log10(value) / 3)), -4, 3);
    return six_digits(value / std::pow(1000.0, group)) + " " + prefixes[group + 4] + unit;
}

code::Decimal rounded(double value, int digits)
{
    // Written as !(value > 0) so that NaN is caught too.
    if (!(value > 0) || !std::isfinite(value))
        return {};
    // "d.ddddde-05": the digits as one whole number, then the power of ten.
    char text[40];
    const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1).ptr;
    const char* const e = std::find(static_cast<const char*>(text), end, 'e');
    std::uint64_t whole = 0;
    for (const char* c = text; c != e; ++c)
        if (*c != '.')
            whole = whole * 10 + std::uint64_t(*c - '0');
    int power = 0;
    // from_chars takes a minus but no plus, so a "+" is skipped.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
    // The digits were read without their point, so the power drops by digits - 1: 4573.8 to six
    // digits is 4.57380e+03, hence 457380 and 3 - 5 = -2.
    return code::make_decimal(whole, power - (digits - 1));
}

std::string parts_text(std::size_t count) { return std::to_string(count) + (count == 1 ? " part" : " parts"); }

} // namespace vellisk::answers
