// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/divider.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "resistor_code/search/divider_parts.h"
#include "resistor_code/search/ranked_bound.h"

namespace vellisk::code {

namespace {

using namespace divider_parts;

// Keeps the best dividers offered, up to `count`: screened in double
// precision with a wide margin against the count-th smallest error taken,
// then compared exactly. The searches offer a few per part, so each that
// passes is compared at once. Each divider is offered once.
class DividerChooser {
public:
    DividerChooser(const PartsBin& bin, const DividerAim& aim, std::size_t count, const std::atomic<bool>* stop)
        : bin_(bin), base_(lowest_exponent(bin)), measure_(aim, base_), count_(count), stop_(stop), bound_(count)
    {
        // Each part's value becomes a whole number of 10^base_ ohms, so the exact sides built from
        // values_ share one unit and compare directly. With a base of -1, 47e-1 is held as 47 and
        // 1e2 as 1000.
        for (const Part& part : bin.parts)
            values_.push_back(BigNatural::scaled(part.ohms, base_));
    }

    const Measure& measure() const { return measure_; }
    std::size_t count() const { return count_; }
    const std::atomic<bool>* stop() const { return stop_; }

    // Whether a divider of these resistances could still win; the value is the measure's.
    Offer offer(double r1, double r2, Side top, Side bottom)
    {
        const double value = measure_.value(r1, r2);
        const double aim = measure_.rough_aim();
        const double error = std::fabs(value - aim);
        const double bound = bound_.value();
        // The margin scales with the aim and the bound, so rounding in the double value cannot
        // discard a divider that ties or wins exactly. For an aim of 0.5 and a bound of 0.001 it
        // is about 5e-15.
        if (error > bound + 1e-14 * (aim + bound))
            return {Offered::hopeless, value};
        // Being out of stock says nothing about how near the neighbouring entries lie, so the
        // answer here is `passed` and not `hopeless`.
        if (!in_stock(bin_, top, bottom))
            return {Offered::passed, value};
        // Noted only after the stock check: an error from a divider that cannot be built would
        // tighten the bound and screen out ones that can.
        note_error(error);
        Candidate c{top, bottom, exactly(top, values_), exactly(bottom, values_), {}, {}, {}};
        c.sum = joined_ohms(Join::series, c.r1, c.r2);
        c.error = measure_.error(measure_.exact(c.r1, c.r2, c.sum));
        // R2 / (R1 + R2) without a division, the sum's denominator being the product of the two
        // sides' denominators. With R1 = 3/2 and R2 = 5/1 the sum is 13/2 and the ratio 5 x 2 / 13
        // = 10/13. The unit 10^base_ cancels.
        c.ratio = {c.r2.numerator * c.r1.denominator, c.sum.numerator};
        // Reading back() relies on count_ being at least 1, which DividerSearch::ranked ensures by
        // raising smaller counts to 1.
        if (champions_.size() < count_ || wins(c, champions_.back())) {
            auto at = champions_.begin();
            while (at != champions_.end() && !wins(c, *at))
                ++at;
            champions_.insert(at, std::move(c));
            if (champions_.size() > count_)
                champions_.pop_back();
        }
        return {Offered::taken, value};
    }

    // The dividers kept, best first.
    std::vector<Divider> chosen() const
    {
        std::vector<Divider> chosen;
        const double aim = measure_.rough_aim();
        for (const Candidate& c : champions_) {
            // The sides are scaled back from units of 10^base_ to ohms, while the ratio has no
            // unit and so takes exponent 0.
            const double r1 = approximate(c.r1, base_), r2 = approximate(c.r2, base_);
            // Exactness comes from the fraction, not the double, and the percentage is then set to
            // 0 outright so that rounding in value() cannot leave a tiny error on an exact
            // divider.
            const bool exact = c.error.numerator.is_zero();
            chosen.push_back({c.top.build(bin_), c.bottom.build(bin_), r1, r2, approximate(c.ratio, 0),
                              exact ? 0.0 : (measure_.value(r1, r2) - aim) / aim * 100, exact});
        }
        return chosen;
    }

private:
    struct Candidate {
        Side top, bottom;
        Fraction r1, r2, ratio, error, sum;
    };

    void note_error(double error) { bound_.note(error); }

    std::size_t distinct(const Candidate& c) const { return divider_parts::distinct(c.top, c.bottom); }

    std::string text(const Candidate& c) const
    {
        return network_text(c.top.build(bin_), bin_) + "\n" + network_text(c.bottom.build(bin_), bin_);
    }

    // A strict order: error, then R1 + R2, then distinct values, then text. The texts come last
    // because each one means building both networks, and they are needed only when all else ties.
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
    // Must stay declared before measure_, whose initialiser reads it: members are initialised in
    // the order of declaration.
    int base_;
    Measure measure_;
    std::size_t count_;
    const std::atomic<bool>* stop_;
    std::vector<BigNatural> values_;
    RankedBound bound_;
    std::vector<Candidate> champions_;           // best first
};

// For each single R2, the R1 from `tops` nearest the aim.
void search_tops(DividerChooser& chooser, const std::vector<double>& singles, std::optional<std::size_t> held_r2,
                 const SideTable& tops)
{
    const double aim = chooser.measure().rough_aim();
    // For each R2 the walk starts at the first R1 in the table not below the one that would meet
    // the aim, and goes out from there until the offers' answers end it.
    for_each_single(singles.size(), held_r2, chooser.stop(), [&](std::size_t b) {
        const double r2 = singles[b];
        visit_around(tops.size(), tops.first_not_below(chooser.measure().r1_for(r2)), aim, chooser.count(),
                     [&](std::size_t k) { return chooser.offer(tops.ohms(k), r2, tops.side(k), {Join::none, std::uint16_t(b)}); });
    });
}

// For each single R1, the R2 from `bottoms` nearest the aim.
void search_bottoms(DividerChooser& chooser, const std::vector<double>& singles, std::optional<std::size_t> held_r1,
                    const SideTable& bottoms)
{
    const double aim = chooser.measure().rough_aim();
    for_each_single(singles.size(), held_r1, chooser.stop(), [&](std::size_t a) {
        const double r1 = singles[a];
        visit_around(bottoms.size(), bottoms.first_not_below(chooser.measure().r2_for(r1)), aim, chooser.count(),
                     [&](std::size_t k) { return chooser.offer(r1, bottoms.ohms(k), {Join::none, std::uint16_t(a)}, bottoms.side(k)); });
    });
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

// The aim built here has no held resistor and no second aim, so this form always runs the nearest
// search and never the front.
Dividers DividerSearch::ranked(const Fraction& wanted, DividerMeasure measure, const SearchLimits& limits)
{
    DividerAim aim;
    aim.measure = measure;
    aim.wanted = wanted;
    return ranked(aim, limits);
}

Dividers DividerSearch::ranked(const DividerAim& aim, const SearchLimits& limits)
{
    const PartsBin& bin = bin_;
    // Built on the first call and kept, so the bin's parts must not change between calls. A
    // three-part divider needs at least three usable parts, hence the condition passed along.
    if (!tables_)
        tables_ = pair_tables(bin, bin.parts_usable() >= 3);
    const PairTables& tables = *tables_;
    const std::size_t count = std::size_t(std::max(limits.count, 1));
    if (aim.total_ohms || aim.r1_amps)
        return front_dividers(bin, tables, aim, count, limits.stop);
    // The first found becomes the best and the rest follow in order. An empty list must return
    // early, since begin() + 1 would be past its end.
    const auto split = [](std::vector<Divider> found, std::optional<Divider>& best, std::vector<Divider>& more) {
        if (found.empty())
            return;
        best = std::move(found.front());
        more.assign(std::make_move_iterator(found.begin() + 1), std::make_move_iterator(found.end()));
    };
    const SideTable singles{tables.singles};
    Dividers best;
    // Gives a fresh result with only `stopped` set, so dividers found before the stop are dropped
    // and not passed off as the best.
    const auto stopped = [&] { return stop_asked(limits.stop) ? std::optional(Dividers{.stopped = true}) : std::nullopt; };
    DividerChooser two(bin, aim, count, limits.stop);
    // One direction is enough for two parts, as every R1 and R2 is met from either side. Running
    // both would offer each divider twice, and the chooser does not look for duplicates.
    if (aim.held_r1)
        search_bottoms(two, tables.singles, aim.held_r1, singles);
    else
        search_tops(two, tables.singles, aim.held_r2, singles);
    if (const auto none = stopped())
        return *none;
    split(two.chosen(), best.two_parts, best.two_more);
    if (best.two_parts && best.two_parts->exact)
        return best;
    // A chooser of its own, so that two-part dividers neither compete with three-part ones nor
    // tighten their bound.
    DividerChooser three(bin, aim, count, limits.stop);
    // Here both directions are needed: the pair may be R1 or R2, and no divider comes up twice
    // because exactly one side is a pair.
    for (Join join : {Join::series, Join::parallel}) {
        const SideTable pairs{tables.singles, join == Join::series ? &tables.series : &tables.parallel, join};
        // A held resistor is a single part: the other side is the pair.
        if (!aim.held_r1)
            search_tops(three, tables.singles, aim.held_r2, pairs);
        if (!aim.held_r2)
            search_bottoms(three, tables.singles, aim.held_r1, pairs);
    }
    if (const auto none = stopped())
        return *none;
    split(three.chosen(), best.three_parts, best.three_more);
    return best;
}

namespace {

// The lowest and highest of `value(R1, R2)` over the dividers of two or three
// parts, for a value that grows with R2 and falls with R1: the extremes take
// the largest parts for one side and the smallest for the other, so the two
// smallest and two largest values are enough.
template <class Value>
std::pair<double, double> reachable(const PartsBin& bin, Value value, std::optional<std::size_t> held_r1,
                                    std::optional<std::size_t> held_r2)
{
    const std::size_t n = bin.parts.size();
    std::vector<std::uint16_t> ends;
    // For small bins n - 2 or n - 1 wraps round to a huge index, which `i < n` rejects, and the
    // find drops repeats: three parts give 0, 1, 1, 2 and so the ends 0, 1, 2.
    for (std::size_t i : {std::size_t(0), std::size_t(1), n - 2, n - 1})
        if (i < n && std::find(ends.begin(), ends.end(), std::uint16_t(i)) == ends.end())
            ends.push_back(std::uint16_t(i));
    std::vector<Side> sides;
    for (std::uint16_t a : ends) {
        sides.push_back({Join::none, a, a});
        // a <= b takes each pair once and includes two of the same part. Four ends give 4 single
        // sides and 10 pairs joined two ways, 24 sides in all.
        for (std::uint16_t b : ends)
            if (a <= b)
                for (Join join : {Join::series, Join::parallel})
                    sides.push_back({join, a, b});
    }
    const auto ohms = [&](const Side& side) {
        const double a = to_double(bin.parts[side.a].ohms);
        return side.join == Join::none ? a : joined_ohms(side.join, a, to_double(bin.parts[side.b].ohms));
    };
    const auto held = [&](std::optional<std::size_t> part) {
        return part ? std::vector<Side>{{Join::none, std::uint16_t(*part), std::uint16_t(*part)}} : sides;
    };
    const std::vector<Side> tops = held(held_r1), bottoms = held(held_r2);
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const Side& top : tops)
        for (const Side& bottom : bottoms) {
            if (top.parts() + bottom.parts() > 3)
                continue;
            std::vector<std::uint16_t> used{top.a, bottom.a};
            if (top.parts() == 2)
                used.push_back(top.b);
            if (bottom.parts() == 2)
                used.push_back(bottom.b);
            // Counts each part over both sides together: R1 made of two of a part with R2 a third
            // of it is skipped when the bin has only two.
            if (std::any_of(used.begin(), used.end(), [&](std::uint16_t p) {
                    return std::count(used.begin(), used.end(), p) > bin.available(p);
                }))
                continue;
            const double v = value(ohms(top), ohms(bottom));
            low = std::min(low, v);
            high = std::max(high, v);
        }
    // With no divider possible, low is still infinite and high minus infinity, which gives the
    // pair of zeros.
    return low > high ? std::pair{0.0, 0.0} : std::pair{low, high};
}

} // namespace

std::pair<double, double> reachable_ratios(const PartsBin& bin, std::optional<std::size_t> held_r1,
                                           std::optional<std::size_t> held_r2)
{
    return reachable(bin, ratio_of, held_r1, held_r2);
}

std::pair<double, double> reachable_outputs(const PartsBin& bin, double reference, double adj_current,
                                            std::optional<std::size_t> held_r1, std::optional<std::size_t> held_r2)
{
    // For a positive reference and an adjust current of 0 or more, the output grows with R2 and
    // falls with R1, as reachable() requires.
    return reachable(
        bin, [&](double r1, double r2) { return adjusted_output(reference, adj_current, r1, r2); }, held_r1, held_r2);
}

Fraction quotient(Decimal top, Decimal bottom)
{
    // Scaling both to the lower exponent keeps them whole, and the shared power of ten cancels:
    // 33e-1 over 5 becomes 33/50. The fraction is not reduced.
    const int base = std::min(top.exponent, bottom.exponent);
    return {BigNatural::scaled(top, base), BigNatural::scaled(bottom, base)};
}

Fraction fraction_of(Decimal value)
{
    if (value.exponent >= 0)
        return {BigNatural::scaled(value, 0), BigNatural(1)};
    // The digits stand over a power of ten: 47e-1 becomes 47/10.
    return {BigNatural::scaled(value, value.exponent), BigNatural::scaled(Decimal{1, -value.exponent}, 0)};
}

std::pair<double, double> ratio_range(double r1, double r2, double tolerance)
{
    // For two 1000 ohm resistors at 0.05 the range is 950/2000 = 0.475 to 1050/2000 = 0.525.
    return {ratio_of(r1 * (1 + tolerance), r2 * (1 - tolerance)), ratio_of(r1 * (1 - tolerance), r2 * (1 + tolerance))};
}

} // namespace vellisk::code
