// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "resistor_code/search/divider.h"
#include "resistor_code/search/pair_tables.h"

// The pieces both divider searches share, the nearest and the trade-off
// front: a divider's sides, what it is judged by, and the tables a search
// draws a side from. Inside the searches only.
namespace vellisk::code::divider_parts {

using Join = Network::Join;

// One side of a divider: a single part (join none, part a) or a pair.
struct Side {
    Join join = Join::none;
    std::uint16_t a = 0, b = 0;

    static Side of(Join join, const PairEntry& entry) { return {join, entry.a, entry.b}; }
    std::size_t parts() const { return join == Join::none ? 1 : 2; }
    Network build(const PartsBin& bin) const
    {
        return join == Join::none ? single(bin, a) : joined(join, single(bin, a), single(bin, b));
    }
};

inline Fraction exactly(const Side& side, const std::vector<BigNatural>& values)
{
    const auto part = [&](std::uint16_t i) { return Fraction{values[i], BigNatural(1)}; };
    return side.join == Join::none ? part(side.a) : joined_ohms(side.join, part(side.a), part(side.b));
}

inline Fraction times(const Fraction& a, const Fraction& b) { return {a.numerator * b.numerator, a.denominator * b.denominator}; }

inline double ratio_of(double r1, double r2) { return r2 / (r1 + r2); }

// Whether the bin holds every part the two sides use, as often as they use it.
inline bool in_stock(const PartsBin& bin, const Side& top, const Side& bottom)
{
    const std::uint16_t parts[] = {top.a, top.b, bottom.a, bottom.b};
    const bool used[] = {true, top.parts() == 2, true, bottom.parts() == 2};
    for (std::size_t i = 0; i < 4; ++i) {
        int count = 0;
        for (std::size_t j = 0; j < 4; ++j)
            count += used[i] && used[j] && parts[j] == parts[i];
        if (count > bin.available(parts[i]))
            return false;
    }
    return true;
}

inline std::size_t distinct(const Side& top, const Side& bottom)
{
    std::vector<std::uint16_t> parts{top.a, bottom.a};
    if (top.parts() == 2)
        parts.push_back(top.b);
    if (bottom.parts() == 2)
        parts.push_back(bottom.b);
    std::sort(parts.begin(), parts.end());
    return std::size_t(std::unique(parts.begin(), parts.end()) - parts.begin());
}

// What a divider is judged by (DividerMeasure), in double precision to screen
// and exactly to compare, and where the searches look for the other side.
class Measure {
public:
    Measure(const DividerAim& aim, int base) : kind_(aim.measure)
    {
        switch (kind_) {
        case DividerMeasure::ratio:
            aim_ = aim.wanted;
            break;
        case DividerMeasure::output:
            aim_ = {aim.wanted.denominator, aim.wanted.numerator};
            break;
        case DividerMeasure::adjust:
            aim_ = aim.wanted;
            reference_ = fraction_of(aim.reference);
            // The current times R2 in units of 10^base ohms.
            adj_scaled_ = times(fraction_of(aim.adj_current), fraction_of(Decimal{1, base}));
            volts_ = to_double(aim.reference);
            amps_ = to_double(aim.adj_current);
            break;
        }
        rough_aim_ = approximate(aim_, 0);
    }

    double rough_aim() const { return rough_aim_; }

    double value(double r1, double r2) const
    {
        switch (kind_) {
        case DividerMeasure::ratio:
            return ratio_of(r1, r2);
        case DividerMeasure::output:
            return (r1 + r2) / r2;
        case DividerMeasure::adjust:
            break;
        }
        return adjusted_output(volts_, amps_, r1, r2);
    }

    // The value exactly, from R1, R2 and their sum in units of 10^base ohms.
    Fraction exact(const Fraction& r1, const Fraction& r2, const Fraction& sum) const
    {
        // R2 / (R1 + R2) = (n2/d2) / ((n1 d2 + n2 d1)/(d1 d2)) = n2 d1 / (n1 d2 + n2 d1).
        Fraction ratio{r2.numerator * r1.denominator, sum.numerator};
        switch (kind_) {
        case DividerMeasure::ratio:
            return ratio;
        case DividerMeasure::output:
            return {std::move(ratio.denominator), std::move(ratio.numerator)};
        case DividerMeasure::adjust:
            break;
        }
        const Fraction sum_over_r1{sum.numerator * r1.denominator, sum.denominator * r1.numerator};
        return joined_ohms(Join::series, times(reference_, sum_over_r1), times(adj_scaled_, r2));
    }

    Fraction error(const Fraction& value) const { return distance(value, aim_); }

    // The R1 that meets the aim with this R2, and the R2 with this R1: where
    // the searches start looking. Any measure moves one way with each.
    double r1_for(double r2) const
    {
        switch (kind_) {
        case DividerMeasure::ratio:
            return r2 * (1 - rough_aim_) / rough_aim_;
        case DividerMeasure::output:
            return r2 * (rough_aim_ - 1);
        case DividerMeasure::adjust:
            break;
        }
        const double gain = (rough_aim_ - amps_ * r2) / volts_ - 1;
        return gain > 0 ? r2 / gain : HUGE_VAL;
    }

    double r2_for(double r1) const
    {
        switch (kind_) {
        case DividerMeasure::ratio:
            return r1 * rough_aim_ / (1 - rough_aim_);
        case DividerMeasure::output:
            return r1 / (rough_aim_ - 1);
        case DividerMeasure::adjust:
            break;
        }
        return (rough_aim_ - volts_) / (volts_ / r1 + amps_);
    }

private:
    DividerMeasure kind_;
    Fraction aim_;
    double rough_aim_ = 0;
    Fraction reference_, adj_scaled_;
    double volts_ = 0, amps_ = 0;
};

// The sides a search draws the other resistor from: single parts or a table of pairs.
struct SideTable {
    const std::vector<double>& singles;
    const PairTable* pairs = nullptr; // none: the singles
    Join join = Join::none;

    std::size_t size() const { return pairs ? pairs->size() : singles.size(); }
    double ohms(std::size_t k) const { return pairs ? pairs->ohms(k) : singles[k]; }
    Side side(std::size_t k) const { return pairs ? Side::of(join, (*pairs)[k]) : Side{Join::none, std::uint16_t(k)}; }
    std::size_t first_not_below(double wanted) const
    {
        return pairs ? code::first_not_below(*pairs, wanted)
                     : std::size_t(std::lower_bound(singles.begin(), singles.end(), wanted) - singles.begin());
    }
};

// The single parts one side is drawn from: all of them, or the one held.
template <class Each>
void for_each_single(std::size_t count, std::optional<std::size_t> held, const std::atomic<bool>* stop, Each each)
{
    if (held)
        return each(*held);
    for (std::size_t i = 0; i < count && !stop_asked(stop); ++i)
        each(i);
}

// The trade-off front of each size when the aim has a second count (a total
// or a current): see DividerSearch::ranked.
Dividers front_dividers(const PartsBin& bin, const PairTables& tables, const DividerAim& aim, std::size_t count,
                        const std::atomic<bool>* stop);

} // namespace vellisk::code::divider_parts
