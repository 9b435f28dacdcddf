// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/numbers/big_natural.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vellisk::code {

// Does exact whole-number arithmetic in base 2^32 limbs and compares fractions by
// cross-multiplying, so rounding enters only when approximate() turns a result into floating
// point. Zero has no limbs and results keep no zero limb on top, which lets the comparison go by
// size first. A result too long for the fixed array aborts instead of wrapping.
BigNatural::BigNatural(std::uint64_t value)
{
    for (; value != 0; value >>= 32)
        limbs_[size_++] = std::uint32_t(value);
}

BigNatural BigNatural::scaled(Decimal value, int base)
{
    // An exponent 40 above base is multiplied in as 10^19, 10^19 and 10^2; {47, 2} with base -1
    // becomes 47000.
    BigNatural result(value.significand);
    // 10^19 fits 64 bits: multiply in such steps.
    for (int left = value.exponent - base; left > 0; left -= 19) {
        std::uint64_t power = 1;
        for (int i = 0; i < std::min(left, 19); ++i)
            power *= 10;
        result = result * BigNatural(power);
    }
    return result;
}

void BigNatural::trim()
{
    while (size_ > 0 && limbs_[size_ - 1] == 0)
        --size_;
}

BigNatural operator+(const BigNatural& a, const BigNatural& b)
{
    const BigNatural& longer = a.size_ >= b.size_ ? a : b;
    const BigNatural& shorter = a.size_ >= b.size_ ? b : a;
    BigNatural sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size_; ++i) {
        // Two limbs and a carry stay far below 2^64; the low half is stored and the high half
        // moves on.
        carry += std::uint64_t(longer.limbs_[i]) + (i < shorter.size_ ? shorter.limbs_[i] : 0);
        sum.limbs_[i] = std::uint32_t(carry);
        carry >>= 32;
    }
    sum.size_ = longer.size_;
    if (carry != 0) {
        // Past the bounds the searches keep to; never reached from values that parse.
        if (sum.size_ == BigNatural::capacity)
            std::abort();
        sum.limbs_[sum.size_++] = std::uint32_t(carry);
    }
    return sum;
}

BigNatural operator*(const BigNatural& a, const BigNatural& b)
{
    BigNatural product;
    if (a.is_zero() || b.is_zero())
        return product;
    if (a.size_ + b.size_ > BigNatural::capacity)
        std::abort();
    // Limbs past size_ are unset, and the inner loop adds to what is already there.
    std::fill_n(product.limbs_.begin(), a.size_ + b.size_, 0u);
    for (std::size_t i = 0; i < a.size_; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size_; ++j) {
            // Cannot overflow: (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1.
            carry += std::uint64_t(a.limbs_[i]) * b.limbs_[j] + product.limbs_[i + j];
            product.limbs_[i + j] = std::uint32_t(carry);
            carry >>= 32;
        }
        product.limbs_[i + b.size_] = std::uint32_t(carry);
    }
    product.size_ = a.size_ + b.size_;
    // The top limb may be zero: 2 * 3 reserves two limbs and needs one.
    product.trim();
    return product;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b)
{
    if (a.size_ != b.size_)
        return a.size_ <=> b.size_;
    for (std::size_t i = a.size_; i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
}

BigNatural distance(const BigNatural& a, const BigNatural& b)
{
    // Subtracts the smaller from the larger, so no borrow is left after the top limb.
    if (a < b)
        return distance(b, a);
    BigNatural difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.size_; ++i) {
        const std::int64_t limb = std::int64_t(difference.limbs_[i]) - borrow - (i < b.size_ ? b.limbs_[i] : 0);
        borrow = limb < 0 ? 1 : 0;
        // A negative limb takes 2^32 from the next one: 2^32 - 1 starts with 0 - 1, stores
        // 0xFFFFFFFF and borrows the upper limb's 1, which trim() then drops.
        difference.limbs_[i] = std::uint32_t(limb + (borrow << 32));
    }
    difference.trim();
    return difference;
}

long double BigNatural::approximate() const
{
    // The top three limbs carry more bits than a long double holds.
    long double value = 0;
    for (std::size_t i = size_; i-- > 0 && i + 3 >= size_;)
        value = value * 4294967296.0L + limbs_[i];
    // Puts back the weight of the lower limbs left out, 32 bits for each.
    return size_ > 3 ? std::ldexp(value, int(32 * (size_ - 3))) : value;
}

std::strong_ordering compare(const Fraction& a, const Fraction& b)
{
    // Denominators are positive, so the order holds: 1/3 against 2/5 compares 5 with 6.
    return a.numerator * b.denominator <=> b.numerator * a.denominator;
}

Fraction distance(const Fraction& a, const Fraction& b)
{
    // Not reduced to lowest terms, so sizes grow with each step.
    return {distance(a.numerator * b.denominator, b.numerator * a.denominator), a.denominator * b.denominator};
}

double approximate(const Fraction& value, int power)
{
    if (value.numerator.is_zero())
        return 0;
    // Both sides' exponents, taken apart from their mantissas, keep huge values in range.
    int numerator_exponent = 0, denominator_exponent = 0;
    const long double numerator = std::frexp(value.numerator.approximate(), &numerator_exponent);
    const long double denominator = std::frexp(value.denominator.approximate(), &denominator_exponent);
    const long double quotient = std::ldexp(numerator / denominator, numerator_exponent - denominator_exponent);
    return double(quotient * std::pow(10.0L, power));
}

} // namespace vellisk::code
