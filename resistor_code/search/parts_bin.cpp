// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/parts_bin.h"

#include <algorithm>

namespace vellisk::code {

namespace {

// 10^(digits - 1 + exponent) <= value: the power of ten a value starts in.
int magnitude(Decimal value) { return digit_count(value.significand) - 1 + value.exponent; }

std::string range_text(Decimal low, Decimal high) { return ohms_text(low) + " to " + ohms_text(high); }

} // namespace

// A count of max_network_parts or more is no limit, since no network could use it up: a bin whose
// counts are 4, 10 and none gives false, and a single count of 3 gives true.
bool PartsBin::counts_limit() const
{
    return std::any_of(parts.begin(), parts.end(),
                       [](const Part& part) { return part.count && *part.count < max_network_parts; });
}

int PartsBin::available(std::size_t i) const
{
    return parts[i].count ? std::min(*parts[i].count, max_network_parts) : max_network_parts;
}

// Each value is capped by available() but the sum is not, so counts of 2 and none give 2 + 4 = 6.
std::size_t PartsBin::parts_usable() const
{
    std::size_t total = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
        total += std::size_t(available(i));
    return total;
}

std::strong_ordering compare(Decimal a, Decimal b)
{
    // Zero has no leading digit for magnitude() to place, so it is settled first: below every
    // other value and equal to itself.
    if (a.significand == 0 || b.significand == 0)
        return (a.significand != 0) <=> (b.significand != 0);
    if (magnitude(a) != magnitude(b))
        return magnitude(a) <=> magnitude(b);
    // Same magnitude: the significands padded to 19 digits line up.
    auto padded = [](Decimal value) {
        // 47 x 10^2 and 470 x 10^1 both have magnitude 3, and both pad to 47 followed by 17 zeros,
        // so they compare equal.
        unsigned __int128 digits = value.significand;
        for (int i = digit_count(value.significand); i < max_significant_digits; ++i)
            digits *= 10;
        return digits;
    };
    return padded(a) <=> padded(b);
}

Outcome<PartsBin> series_bin(ESeries series, Decimal low, Decimal high)
{
    PartsBin bin;
    // A zero or reversed bound skips the listing, and the empty bin is then refused below.
    if (low.significand != 0 && high.significand != 0 && compare(low, high) <= 0) {
        // A decade of three-digit values is 100..999 x 10^(power - 2).
        const int first = magnitude(low), last = magnitude(high);
        // Refuses a huge range before building it. At least last - first - 1 decades lie wholly
        // inside, which is half of last - first or more once that reaches 2, so a product above
        // 6000 means over 3000 values.
        if (std::size_t(last - first) * series_values(series).size() > 2 * max_distinct_values)
            return BadValue{range_text(low, high) + " holds more than " + std::to_string(max_distinct_values)
                            + " values of " + std::string(series_name(series)) + ": choose a narrower range"};
        for (int power = first; power <= last; ++power)
            for (int value : series_values(series)) {
                // For value 470 and power 3 this is 470 x 10^1, or 4.7 kΩ.
                const Decimal ohms = make_decimal(unsigned(value), power - 2);
                if (compare(ohms, low) >= 0 && compare(ohms, high) <= 0)
                    bin.parts.push_back({ohms, std::nullopt});
            }
    }
    if (bin.parts.empty())
        return BadValue{"no value of " + std::string(series_name(series)) + " lies from " + range_text(low, high)};
    // The exact check, as the estimate above lets through up to twice the limit.
    if (bin.parts.size() > max_distinct_values)
        return BadValue{range_text(low, high) + " holds " + std::to_string(bin.parts.size()) + " values of "
                        + std::string(series_name(series)) + ", more than "
                        + std::to_string(max_distinct_values) + ": choose a narrower range"};
    return bin;
}

std::vector<Part> merged_parts(std::vector<Part> parts)
{
    // Sorting puts equal values side by side, so each part need only be compared with the last one
    // merged.
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return compare(a.ohms, b.ohms) < 0; });
    std::vector<Part> merged;
    for (const Part& part : parts) {
        if (!merged.empty() && merged.back().ohms == part.ohms) {
            auto& count = merged.back().count;
            // The sum is formed before it is capped: two counts already at the cap make 2,000,000,
            // which an int holds.
            count = count && part.count ? std::optional(std::min(*count + *part.count, max_part_count)) : std::nullopt;
        } else {
            merged.push_back(part);
        }
    }
    return merged;
}

Outcome<PartsBin> stock_bin(std::vector<Part> parts)
{
    PartsBin bin{merged_parts(std::move(parts))};
    // An unlimited part stays, because an empty count does not equal 0. Dropping comes before the
    // size check, so values out of stock do not use up the limit.
    std::erase_if(bin.parts, [](const Part& part) { return part.ohms.significand == 0 || part.count == 0; });
    if (bin.parts.empty())
        return BadValue{"the stock lists no value above 0 Ω that is in stock"};
    if (bin.parts.size() > max_distinct_values)
        return BadValue{"the stock lists " + std::to_string(bin.parts.size()) + " different values, more than "
                        + std::to_string(max_distinct_values)};
    return bin;
}

Outcome<PartsBin> without(PartsBin bin, Decimal value)
{
    const auto found = std::find_if(bin.parts.begin(), bin.parts.end(), [&](const Part& p) { return p.ohms == value; });
    if (found == bin.parts.end())
        return BadValue{"--exclude " + ohms_text(value) + ": no such value among the parts"};
    // Erasing keeps the others in ascending order, and bin is a copy, so the caller's own is
    // untouched.
    bin.parts.erase(found);
    if (bin.parts.empty())
        return BadValue{"--exclude " + ohms_text(value) + " leaves no parts"};
    return bin;
}

} // namespace vellisk::code
