// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "resistor_code/decimal.h"

namespace vellisk::code {

// A whole number of any size, for the few exact comparisons of a network's
// resistance against a target: four parts of 19 digits each, cross-multiplied,
// need far more than 128 bits. Only what those comparisons use.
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
    friend bool operator==(const BigNatural& a, const BigNatural& b) { return a.limbs_ == b.limbs_; }

    bool is_zero() const { return limbs_.empty(); }
    // Nearest long double, to about 19 significant digits.
    long double approximate() const;

private:
    void trim();
    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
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
