// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/divider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <queue>

#include "resistor_code/search/pair_tables.h"

namespace vellisk::code {

namespace {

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

Fraction exactly(const Side& side, const std::vector<BigNatural>& values)
{
    const auto part = [&](std::uint16_t i) { return Fraction{values[i], BigNatural(1)}; };
    return side.join == Join::none ? part(side.a) : joined_ohms(side.join, part(side.a), part(side.b));
}

// Keeps the best dividers offered, up to `count`: screened in double
// precision with a wide margin against the count-th smallest error taken,
// then compared exactly. The searches offer a few per part, so each that
// passes is compared at once. Each divider is offered once.
class DividerChooser {
public:
    DividerChooser(const PartsBin& bin, const Fraction& wanted, DividerMeasure measure, std::size_t count)
        : bin_(bin), measure_(measure), count_(count), ratio_(approximate(wanted, 0)),
          aim_(measure == DividerMeasure::ratio ? wanted : Fraction{wanted.denominator, wanted.numerator}),
          rough_aim_(approximate(aim_, 0))
    {
        const int base = lowest_exponent(bin);
        for (const Part& part : bin.parts)
            values_.push_back(BigNatural::scaled(part.ohms, base));
        base_ = base;
    }

    double wanted() const { return ratio_; }
    std::size_t count() const { return count_; }

    // Whether a divider of this ratio could still win. Either measure moves
    // one way with the ratio, so the searches walk the tables alike for both.
    Offer offer(double ratio, Side top, Side bottom)
    {
        const double value = measure_ == DividerMeasure::ratio ? ratio : 1 / ratio;
        const double error = std::fabs(value - rough_aim_);
        if (error > bound_ + 1e-14 * (rough_aim_ + bound_))
            return {Offered::hopeless, ratio};
        if (!in_stock(top, bottom))
            return {Offered::passed, ratio};
        note_error(error);
        Candidate c{top, bottom, exactly(top, values_), exactly(bottom, values_), {}, {}, {}};
        c.sum = joined_ohms(Join::series, c.r1, c.r2);
        // R2 / (R1 + R2) = (n2/d2) / ((n1 d2 + n2 d1)/(d1 d2)) = n2 d1 / (n1 d2 + n2 d1),
        // over the numerator of the sum.
        c.ratio = {c.r2.numerator * c.r1.denominator, c.sum.numerator};
        c.error = measure_ == DividerMeasure::ratio ? distance(c.ratio, aim_)
                                                    : distance({c.ratio.denominator, c.ratio.numerator}, aim_);
        if (champions_.size() < count_ || wins(c, champions_.back())) {
            auto at = champions_.begin();
            while (at != champions_.end() && !wins(c, *at))
                ++at;
            champions_.insert(at, std::move(c));
            if (champions_.size() > count_)
                champions_.pop_back();
        }
        return {Offered::taken, ratio};
    }

    // The dividers kept, best first.
    std::vector<Divider> chosen() const
    {
        std::vector<Divider> chosen;
        for (const Candidate& c : champions_) {
            const double ratio = approximate(c.ratio, 0);
            const bool exact = c.error.numerator.is_zero();
            const double value = measure_ == DividerMeasure::ratio ? ratio : 1 / ratio;
            chosen.push_back({c.top.build(bin_), c.bottom.build(bin_), approximate(c.r1, base_), approximate(c.r2, base_),
                              ratio, exact ? 0.0 : (value - rough_aim_) / rough_aim_ * 100, exact});
        }
        return chosen;
    }

private:
    struct Candidate {
        Side top, bottom;
        Fraction r1, r2, ratio, error, sum;
    };

    // The bound moves to the count-th smallest error taken so far.
    void note_error(double error)
    {
        if (nearest_errors_.size() < count_)
            nearest_errors_.push(error);
        else if (error < nearest_errors_.top()) {
            nearest_errors_.pop();
            nearest_errors_.push(error);
        }
        if (nearest_errors_.size() == count_)
            bound_ = nearest_errors_.top();
    }

    bool in_stock(const Side& top, const Side& bottom) const
    {
        const std::uint16_t parts[] = {top.a, top.b, bottom.a, bottom.b};
        const bool used[] = {true, top.parts() == 2, true, bottom.parts() == 2};
        for (std::size_t i = 0; i < 4; ++i) {
            int count = 0;
            for (std::size_t j = 0; j < 4; ++j)
                count += used[i] && used[j] && parts[j] == parts[i];
            if (count > bin_.available(parts[i]))
                return false;
        }
        return true;
    }

    std::size_t distinct(const Candidate& c) const
    {
        std::vector<std::uint16_t> parts{c.top.a, c.bottom.a};
        if (c.top.parts() == 2)
            parts.push_back(c.top.b);
        if (c.bottom.parts() == 2)
            parts.push_back(c.bottom.b);
        std::sort(parts.begin(), parts.end());
        return std::size_t(std::unique(parts.begin(), parts.end()) - parts.begin());
    }

    std::string text(const Candidate& c) const
    {
        return network_text(c.top.build(bin_), bin_) + "\n" + network_text(c.bottom.build(bin_), bin_);
    }

    bool wins(const Candidate& a, const Candidate& b) const
    {
        if (const auto order = compare(a.error, b.error); order != 0)
            return order < 0;
        if (const auto order = compare(a.sum, b.sum); order != 0)
            return order < 0;
        if (distinct(a) != distinct(b))
            return distinct(a) < distinct(b);
        return text(a) < text(b);
    }

    const PartsBin& bin_;
    DividerMeasure measure_;
    std::size_t count_;
    double ratio_;
    Fraction aim_;     // the measure's wanted value
    double rough_aim_; // the same to double precision
    int base_ = 0;
    std::vector<BigNatural> values_;
    double bound_ = HUGE_VAL;                    // the count_-th smallest error taken
    std::priority_queue<double> nearest_errors_; // the count_ smallest, the largest on top
    std::vector<Candidate> champions_;           // best first
};

double ratio_of(double r1, double r2) { return r2 / (r1 + r2); }

// For each single R2, the R1 from `tops` nearest the ratio: R1 = R2 (1 - w) / w.
void search_tops(DividerChooser& chooser, const std::vector<double>& singles, Join join, const PairTable* tops)
{
    const double w = chooser.wanted();
    for (std::size_t b = 0; b < singles.size(); ++b) {
        const double r2 = singles[b];
        const double wanted_r1 = r2 * (1 - w) / w;
        if (tops == nullptr) {
            const std::size_t at = std::size_t(std::lower_bound(singles.begin(), singles.end(), wanted_r1) - singles.begin());
            visit_around(singles.size(), at, w, chooser.count(), [&](std::size_t k) {
                return chooser.offer(ratio_of(singles[k], r2), {Join::none, std::uint16_t(k)}, {Join::none, std::uint16_t(b)});
            });
            continue;
        }
        visit_around(tops->size(), first_not_below(*tops, wanted_r1), w, chooser.count(), [&](std::size_t k) {
            return chooser.offer(ratio_of((*tops)[k].ohms, r2), Side::of(join, (*tops)[k]), {Join::none, std::uint16_t(b)});
        });
    }
}

// For each single R1, the pair for R2 nearest the ratio: R2 = R1 w / (1 - w).
void search_bottoms(DividerChooser& chooser, const std::vector<double>& singles, Join join, const PairTable& bottoms)
{
    const double w = chooser.wanted();
    for (std::size_t a = 0; a < singles.size(); ++a) {
        const double r1 = singles[a];
        visit_around(bottoms.size(), first_not_below(bottoms, r1 * w / (1 - w)), w, chooser.count(), [&](std::size_t k) {
            return chooser.offer(ratio_of(r1, bottoms[k].ohms), {Join::none, std::uint16_t(a)}, Side::of(join, bottoms[k]));
        });
    }
}

} // namespace

Dividers best_dividers(const PartsBin& bin, const Fraction& wanted, DividerMeasure measure)
{
    return DividerSearch(bin).best(wanted, measure);
}

Dividers DividerSearch::best(const Fraction& wanted, DividerMeasure measure)
{
    return ranked(wanted, measure, {});
}

Dividers DividerSearch::ranked(const Fraction& wanted, DividerMeasure measure, const SearchLimits& limits)
{
    const PartsBin& bin = bin_;
    if (!tables_)
        tables_ = pair_tables(bin, bin.parts_usable() >= 3);
    const PairTables& tables = *tables_;
    const std::size_t count = std::size_t(std::max(limits.count, 1));
    const auto split = [](std::vector<Divider> found, std::optional<Divider>& best, std::vector<Divider>& more) {
        if (found.empty())
            return;
        best = std::move(found.front());
        more.assign(std::make_move_iterator(found.begin() + 1), std::make_move_iterator(found.end()));
    };
    Dividers best;
    DividerChooser two(bin, wanted, measure, count);
    search_tops(two, tables.singles, Join::none, nullptr);
    split(two.chosen(), best.two_parts, best.two_more);
    if (best.two_parts && best.two_parts->exact)
        return best;
    DividerChooser three(bin, wanted, measure, count);
    for (Join join : {Join::series, Join::parallel}) {
        const auto& pairs = join == Join::series ? tables.series : tables.parallel;
        search_tops(three, tables.singles, join, &pairs);
        search_bottoms(three, tables.singles, join, pairs);
    }
    split(three.chosen(), best.three_parts, best.three_more);
    return best;
}

std::pair<double, double> reachable_ratios(const PartsBin& bin)
{
    // The extremes take the largest parts for one side and the smallest for
    // the other, so the two smallest and two largest values are enough.
    const std::size_t n = bin.parts.size();
    std::vector<std::uint16_t> ends;
    for (std::size_t i : {std::size_t(0), std::size_t(1), n - 2, n - 1})
        if (i < n && std::find(ends.begin(), ends.end(), std::uint16_t(i)) == ends.end())
            ends.push_back(std::uint16_t(i));
    std::vector<Side> sides;
    for (std::uint16_t a : ends) {
        sides.push_back({Join::none, a, a});
        for (std::uint16_t b : ends)
            if (a <= b)
                for (Join join : {Join::series, Join::parallel})
                    sides.push_back({join, a, b});
    }
    const auto ohms = [&](const Side& side) {
        const double a = to_double(bin.parts[side.a].ohms);
        return side.join == Join::none ? a : joined_ohms(side.join, a, to_double(bin.parts[side.b].ohms));
    };
    double low = HUGE_VAL, high = 0;
    for (const Side& top : sides)
        for (const Side& bottom : sides) {
            if (top.parts() + bottom.parts() > 3)
                continue;
            std::vector<std::uint16_t> used{top.a, bottom.a};
            if (top.parts() == 2)
                used.push_back(top.b);
            if (bottom.parts() == 2)
                used.push_back(bottom.b);
            if (std::any_of(used.begin(), used.end(), [&](std::uint16_t p) {
                    return std::count(used.begin(), used.end(), p) > bin.available(p);
                }))
                continue;
            const double ratio = ratio_of(ohms(top), ohms(bottom));
            low = std::min(low, ratio);
            high = std::max(high, ratio);
        }
    return high == 0 ? std::pair{0.0, 0.0} : std::pair{low, high};
}

Fraction quotient(Decimal top, Decimal bottom)
{
    const int base = std::min(top.exponent, bottom.exponent);
    return {BigNatural::scaled(top, base), BigNatural::scaled(bottom, base)};
}

std::pair<double, double> ratio_range(double r1, double r2, double tolerance)
{
    return {ratio_of(r1 * (1 + tolerance), r2 * (1 - tolerance)), ratio_of(r1 * (1 - tolerance), r2 * (1 + tolerance))};
}

} // namespace vellisk::code
