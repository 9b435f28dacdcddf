// SPDX-License-Identifier: GPL-3.0-or-later
// The trade-off front of dividers judged by two counts: the measure's error
// (the ratio's or the output's) and how far R1 + R2, or the current through
// R1, lies from a second aim.
//
// How it is searched, exactly. The front, from the smallest error, is a
// staircase: its first entry is the divider of least error (the nearer the
// second aim on a tie), and each next one is the divider of least error among
// those strictly nearer the second aim than the one before. So each entry is
// one nearest search with a bound on the second count, and the list ends
// after `count` of them, or at one exactly on the second aim. Each search
// walks as the nearest search does (for each single part on one side, the
// other side's table, singles or pairs sorted by resistance), but only over
// the stretch of the table within the bound, which is one run of it, found by
// binary search, since the second count falls and then grows along the table:
// the walk starts where the measure is met, or at the nearer end of that run.
// Dividers are screened in double precision with a wide margin and compared
// exactly, as fractions, so the front is the true one. Each entry costs one
// nearest search: N log N for two parts and N^2 log N for three over N
// values, so the whole front costs `count` times that.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "resistor_code/search/divider_parts.h"

namespace vellisk::code::divider_parts {

namespace {

// The second count: how far R1 + R2 lies from a total, or the current
// through R1 (Vref / R1) from a current; in double precision and exactly.
class Spread {
public:
    Spread(const DividerAim& aim, int base)
    {
        // In units of 10^base ohms, as the parts' exact values are.
        const Fraction from_ohms = fraction_of(Decimal{1, -base});
        if (aim.total_ohms) {
            exact_aim_ = times(*aim.total_ohms, from_ohms);
            rough_aim_ = approximate(*aim.total_ohms, 0);
        } else {
            by_current_ = true;
            reference_ = times(fraction_of(aim.reference), from_ohms);
            volts_ = to_double(aim.reference);
            exact_aim_ = *aim.r1_amps;
            rough_aim_ = approximate(*aim.r1_amps, 0);
        }
    }

    double rough_aim() const { return rough_aim_; }
    double value(double r1, double r2) const { return by_current_ ? volts_ / r1 : r1 + r2; }
    double distance(double r1, double r2) const { return std::fabs(value(r1, r2) - rough_aim_); }
    double margin(double distance) const { return 1e-14 * (rough_aim_ + distance); }

    Fraction exact_distance(const Fraction& r1, const Fraction& sum) const
    {
        if (!by_current_)
            return code::distance(sum, exact_aim_);
        return code::distance({reference_.numerator * r1.denominator, reference_.denominator * r1.numerator}, exact_aim_);
    }

    // The lowest and highest resistance of the varying side that keeps the
    // count within `bound` of the aim, the other side being `fixed` (the
    // highest may be infinite): none when the count does not depend on that side.
    std::optional<double> varying_low(bool varying_top, double fixed, double bound) const
    {
        if (by_current_)
            return varying_top ? std::optional(volts_ / (rough_aim_ + bound)) : std::nullopt;
        return rough_aim_ - bound - fixed;
    }

    std::optional<double> varying_high(bool varying_top, double fixed, double bound) const
    {
        if (by_current_)
            return varying_top ? std::optional(rough_aim_ > bound ? volts_ / (rough_aim_ - bound) : HUGE_VAL)
                               : std::nullopt;
        return rough_aim_ + bound - fixed;
    }

private:
    bool by_current_ = false;
    Fraction exact_aim_, reference_;
    double rough_aim_ = 0, volts_ = 0;
};

// The divider of least error among those nearer the second aim than a bound,
// the nearer on a tie, then fewer distinct values, then the text that sorts
// first. Offers are screened in double precision and compared exactly.
class BoundChooser {
public:
    struct Entry {
        Side top, bottom;
        Fraction r1, r2, sum, ratio, error, spread;
        double rough_error, rough_spread;
    };

    BoundChooser(const PartsBin& bin, const Measure& measure, const Spread& spread, const Entry* bound,
                 const std::atomic<bool>* stop)
        : bin_(bin), base_(lowest_exponent(bin)), measure_(measure), spread_(spread), bound_(bound), stop_(stop)
    {
        for (const Part& part : bin.parts)
            values_.push_back(BigNatural::scaled(part.ohms, base_));
    }

    const Measure& measure() const { return measure_; }
    const Spread& spread() const { return spread_; }
    const std::atomic<bool>* stop() const { return stop_; }
    // The bound on the second count as a distance in double precision, with room for rounding; none when unbounded.
    std::optional<double> rough_bound() const
    {
        if (!bound_)
            return std::nullopt;
        return bound_->rough_spread + 2 * spread_.margin(bound_->rough_spread);
    }

    Offer offer(double r1, double r2, Side top, Side bottom)
    {
        const double error = std::fabs(measure_.value(r1, r2) - measure_.rough_aim());
        if (best_ && error > best_->rough_error + margin(best_->rough_error) + margin(error))
            return {Offered::hopeless, measure_.value(r1, r2)};
        const double spread = spread_.distance(r1, r2);
        if (!in_stock(bin_, top, bottom) || (bound_ && spread > bound_->rough_spread + 2 * spread_.margin(spread)))
            return {Offered::passed, measure_.value(r1, r2)};
        Entry c{top, bottom, exactly(top, values_), exactly(bottom, values_), {}, {}, {}, {}, error, spread};
        c.sum = joined_ohms(Join::series, c.r1, c.r2);
        c.spread = spread_.exact_distance(c.r1, c.sum);
        if (bound_ && compare(c.spread, bound_->spread) >= 0)
            return {Offered::passed, measure_.value(r1, r2)};
        c.error = measure_.error(measure_.exact(c.r1, c.r2, c.sum));
        c.ratio = {c.r2.numerator * c.r1.denominator, c.sum.numerator};
        if (!best_ || wins(c, *best_))
            best_ = std::move(c);
        return {Offered::taken, measure_.value(r1, r2)};
    }

    std::optional<Entry> chosen() && { return std::move(best_); }

private:
    double margin(double error) const { return 1e-14 * (measure_.rough_aim() + error); }

    std::string text(const Entry& e) const
    {
        return network_text(e.top.build(bin_), bin_) + "\n" + network_text(e.bottom.build(bin_), bin_);
    }

    bool wins(const Entry& a, const Entry& b) const
    {
        if (const auto order = compare(a.error, b.error); order != 0)
            return order < 0;
        if (const auto order = compare(a.spread, b.spread); order != 0)
            return order < 0;
        const std::size_t da = distinct(a.top, a.bottom), db = distinct(b.top, b.bottom);
        return da != db ? da < db : text(a) < text(b);
    }

    const PartsBin& bin_;
    int base_;
    const Measure& measure_;
    const Spread& spread_;
    const Entry* bound_;
    const std::atomic<bool>* stop_;
    std::vector<BigNatural> values_;
    std::optional<Entry> best_;
};

// The run of `table` within the chooser's bound on the second count, the
// other side being `fixed`: [low, high).
std::pair<std::size_t, std::size_t> run_within(const BoundChooser& chooser, const SideTable& table, bool varying_top,
                                               double fixed)
{
    const auto bound = chooser.rough_bound();
    if (!bound)
        return {0, table.size()};
    const auto lower = chooser.spread().varying_low(varying_top, fixed, *bound);
    const auto upper = chooser.spread().varying_high(varying_top, fixed, *bound);
    if (!lower) // the count does not depend on this side: all of it or none
        return chooser.spread().distance(varying_top ? table.ohms(0) : fixed, varying_top ? fixed : table.ohms(0)) <= *bound
                   ? std::pair{std::size_t(0), table.size()}
                   : std::pair{std::size_t(0), std::size_t(0)};
    const std::size_t low = table.first_not_below(*lower);
    const std::size_t high = *upper == HUGE_VAL ? table.size() : table.first_not_below(*upper);
    return {low, std::max(low, high)};
}

void walk(BoundChooser& chooser, const SideTable& table, bool varying_top, double fixed, std::size_t aim_at,
          const std::function<Offer(std::size_t)>& offer)
{
    // Plain names, not a structured binding: the lambda below uses `low`.
    const std::pair<std::size_t, std::size_t> run = run_within(chooser, table, varying_top, fixed);
    const std::size_t low = run.first, high = run.second;
    if (low >= high)
        return;
    const std::size_t at = std::clamp(aim_at, low, high);
    visit_around(high - low, at - low, chooser.measure().rough_aim(), 1, [&](std::size_t k) { return offer(low + k); });
}

void bound_tops(BoundChooser& chooser, const std::vector<double>& singles, std::optional<std::size_t> held_r2,
                const SideTable& tops)
{
    for_each_single(singles.size(), held_r2, chooser.stop(), [&](std::size_t b) {
        const double r2 = singles[b];
        walk(chooser, tops, true, r2, tops.first_not_below(chooser.measure().r1_for(r2)), [&](std::size_t k) {
            return chooser.offer(tops.ohms(k), r2, tops.side(k), {Join::none, std::uint16_t(b)});
        });
    });
}

void bound_bottoms(BoundChooser& chooser, const std::vector<double>& singles, std::optional<std::size_t> held_r1,
                   const SideTable& bottoms)
{
    for_each_single(singles.size(), held_r1, chooser.stop(), [&](std::size_t a) {
        const double r1 = singles[a];
        walk(chooser, bottoms, false, r1, bottoms.first_not_below(chooser.measure().r2_for(r1)), [&](std::size_t k) {
            return chooser.offer(r1, bottoms.ohms(k), {Join::none, std::uint16_t(a)}, bottoms.side(k));
        });
    });
}

// The front of one size: `search` runs one bounded nearest search.
template <class Search>
std::vector<Divider> front_of(const PartsBin& bin, const Measure& measure, const Spread& spread, std::size_t count,
                              const std::atomic<bool>* stop, Search search, bool& exact_on_both)
{
    std::vector<BoundChooser::Entry> front;
    while (front.size() < count && !(!front.empty() && front.back().spread.numerator.is_zero())) {
        BoundChooser chooser(bin, measure, spread, front.empty() ? nullptr : &front.back(), stop);
        search(chooser);
        if (stop_asked(stop))
            return {};
        auto next = std::move(chooser).chosen();
        if (!next)
            break;
        front.push_back(std::move(*next));
    }
    exact_on_both = !front.empty() && front.front().error.numerator.is_zero() && front.front().spread.numerator.is_zero();
    const int base = lowest_exponent(bin);
    const double aim = measure.rough_aim();
    std::vector<Divider> dividers;
    for (const auto& e : front) {
        const double r1 = approximate(e.r1, base), r2 = approximate(e.r2, base);
        const bool exact = e.error.numerator.is_zero();
        dividers.push_back({e.top.build(bin), e.bottom.build(bin), r1, r2, approximate(e.ratio, 0),
                            exact ? 0.0 : (measure.value(r1, r2) - aim) / aim * 100, exact});
    }
    return dividers;
}

} // namespace

Dividers front_dividers(const PartsBin& bin, const PairTables& tables, const DividerAim& aim, std::size_t count,
                        const std::atomic<bool>* stop)
{
    const auto split = [](std::vector<Divider> found, std::optional<Divider>& best, std::vector<Divider>& more) {
        if (found.empty())
            return;
        best = std::move(found.front());
        more.assign(std::make_move_iterator(found.begin() + 1), std::make_move_iterator(found.end()));
    };
    const int base = lowest_exponent(bin);
    const Measure measure(aim, base);
    const Spread spread(aim, base);
    const SideTable singles{tables.singles};
    Dividers best;
    bool exact_on_both = false;
    split(front_of(bin, measure, spread, count, stop,
                   [&](BoundChooser& chooser) {
                       if (aim.held_r1)
                           bound_bottoms(chooser, tables.singles, aim.held_r1, singles);
                       else
                           bound_tops(chooser, tables.singles, aim.held_r2, singles);
                   },
                   exact_on_both),
          best.two_parts, best.two_more);
    if (stop_asked(stop))
        return {.stopped = true};
    if (exact_on_both)
        return best;
    split(front_of(bin, measure, spread, count, stop,
                   [&](BoundChooser& chooser) {
                       for (Join join : {Join::series, Join::parallel}) {
                           const SideTable pairs{tables.singles, join == Join::series ? &tables.series : &tables.parallel,
                                                 join};
                           // A held resistor is a single part: the other side is the pair.
                           if (!aim.held_r1)
                               bound_tops(chooser, tables.singles, aim.held_r2, pairs);
                           if (!aim.held_r2)
                               bound_bottoms(chooser, tables.singles, aim.held_r1, pairs);
                       }
                   },
                   exact_on_both),
          best.three_parts, best.three_more);
    if (stop_asked(stop))
        return {.stopped = true};
    return best;
}

} // namespace vellisk::code::divider_parts
