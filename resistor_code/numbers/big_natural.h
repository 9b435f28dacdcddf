// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "resistor_code/numbers/decimal.h"

namespace vellisk::code {

// A whole number of up to 2,560 bits, for the exact comparisons of a
// network's resistance against a target: four parts of 19 digits each, from
// 10^-28 to 10^31 ohms, cross-multiplied, need up to about 1,400 bits, far
// more than 128. Held in place, not on the heap: a search may compare many
// networks that tie. Only what those comparisons use.
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    // The decimal's significand times 10^(exponent - base); base must not exceed its exponent.
    static BigNatural scaled(Decimal value, int base);

    friend BigNatural operator+(const BigNatural& a, const BigNatural& b);
    friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
    // |a - b|
    friend BigNatural distance(const BigNatural& a, const BigNatural& b);
    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural& a, const BigNatural& b) { return (a <=> b) == 0; }

    bool is_zero() const { return size_ == 0; }
    // Nearest long double, to about 19 significant digits.
    long double approximate() const;

private:
    static constexpr std::size_t capacity = 80;
    void trim();
    std::array<std::uint32_t, capacity> limbs_; // least significant first; past size_ unset
    std::size_t size_ = 0;                        // no leading zero limbs
};

// An exact non-negative fraction.
struct Fraction {
    BigNatural numerator;
    BigNatural denominator{1};
};

std::strong_ordering compare(const Fraction& a, const Fraction& b);

// |a - b| as a fraction.
Fraction distance(const Fraction& a, const Fraction& b);

// The fraction's value times 10^power, to double precision.
double approximate(const Fraction& value, int power);

} // namespace vellisk::code
