// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace vellisk::code {

// An exact decimal: significand x 10^exponent. Always normalised (no trailing
// zeros in the significand; zero is {0, 0}), so equal values compare equal
// member by member and the significand's digits are the significant digits.
struct Decimal {
    std::uint64_t significand = 0;
    int exponent = 0;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

inline constexpr int max_significant_digits = 19;

// The values every reader accepts: no digit below 10^lowest_digit_power, and
// below 10^(highest_power + 1). The searches cross-multiply four parts
// and a target in whole numbers of fixed size; this is what those hold.
inline constexpr int lowest_digit_power = -28;
inline constexpr int highest_power = 30;

// True for zero and for a value inside that window.
bool in_exact_range(Decimal value);

// Normalises; the significand must fit 64 bits once trailing zeros are gone.
Decimal make_decimal(unsigned __int128 significand, int exponent);

int digit_count(std::uint64_t n);

// The value times factor x 10^exponent, exact.
Decimal scaled(Decimal value, std::uint64_t factor, int exponent);

// Plain decimal notation with no exponent and no trailing zeros: "4700", "0.47", "0".
std::string plain_text(Decimal value);

// With an SI prefix from m to T that leaves one to three integer digits where
// it can, and the ohm sign: "4.7 kΩ", "470 mΩ", "0 Ω".
std::string ohms_text(Decimal value);

double to_double(Decimal value);

} // namespace vellisk::code
