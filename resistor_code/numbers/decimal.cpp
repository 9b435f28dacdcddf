// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/decimal.h"

#include <algorithm>
#include <charconv>

namespace vellisk::code {

// Keeps decimals exact as a significand and a power of ten, and turns them into text or a double.
// Trailing zeros move into the exponent here, so 4700 becomes {47, 2}; zero leaves early because
// its division would never end. The digit count then gives the power of the leading digit, which
// the range check and the choice of prefix both use.
Decimal make_decimal(unsigned __int128 significand, int exponent)
{
    if (significand == 0)
        return {};
    while (significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {std::uint64_t(significand), exponent};
}

int digit_count(std::uint64_t n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

bool in_exact_range(Decimal value)
{
    return value.significand == 0
           || (value.exponent >= lowest_digit_power
               && digit_count(value.significand) - 1 + value.exponent <= highest_power);
}

Decimal scaled(Decimal value, std::uint64_t factor, int exponent)
{
    // The product of two 64-bit numbers fits 128 bits; zeros are stripped before it is narrowed.
    return make_decimal((unsigned __int128)value.significand * factor, value.exponent + exponent);
}

std::string plain_text(Decimal value)
{
    std::string digits = std::to_string(value.significand);
    if (value.significand == 0 || value.exponent >= 0)
        return value.significand == 0 ? "0" : digits + std::string(std::size_t(value.exponent), '0');
    const std::size_t decimals = std::size_t(-value.exponent);
    // Leaves one zero before the point: {47, -3} is padded to "0047", then becomes "0.047".
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

std::string ohms_text(Decimal value)
{
    static constexpr const char* prefixes[] = {"m", "", "k", "M", "G", "T"};
    if (value.significand == 0)
        return "0 Ω";
    const int power = digit_count(value.significand) - 1 + value.exponent;
    // Division rounds toward zero, so negative powers are shifted to round down: 0.47 has power
    // -1, group -1, and reads "470 mΩ". Values beyond m or T keep that prefix.
    const int group = std::clamp(power >= 0 ? power / 3 : (power - 2) / 3, -1, 4);
    const Decimal mantissa{value.significand, value.exponent - 3 * group};
    return plain_text(mantissa) + " " + prefixes[group + 1] + "Ω";
}

double to_double(Decimal value)
{
    // "<digits>e<exponent>" parsed once: exact to the last bit, unlike
    // multiplying by a power of ten, and independent of the locale.
    char text[48];
    char* end = std::to_chars(text, text + 24, value.significand).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, value.exponent).ptr;
    double result = 0;
    std::from_chars(text, end, result);
    return result;
}

} // namespace vellisk::code
