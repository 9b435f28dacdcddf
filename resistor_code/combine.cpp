// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/combine.h"

#include <cmath>

#include "resistor_code/pair_tables.h"

namespace vellisk::code {

namespace {

using Join = Network::Join;

// Keeps the best network offered so far. Offers are screened in double
// precision with a margin far wider than its rounding, and only those that
// pass are compared exactly, so no truly better network is ever screened out.
class Chooser {
public:
    Chooser(const PartsBin& bin, Decimal target)
        : bin_(bin), base_(std::min(lowest_exponent(bin), target.exponent)),
          target_{BigNatural::scaled(target, base_), BigNatural(1)}, ohms_(to_double(target))
    {
    }

    double target() const { return ohms_; }

    // True when a network this far from the target, in double precision, cannot win.
    bool hopeless(double error) const { return error > best_ + 1e-12 * (ohms_ + best_); }

    // Whether a network of resistance r could still win; make() builds it.
    template <class Make>
    bool offer(double r, Make make)
    {
        const double error = std::fabs(r - ohms_);
        if (hopeless(error))
            return false;
        consider(make(), error);
        return true;
    }

    std::optional<BestNetwork> chosen() const
    {
        if (!champion_)
            return std::nullopt;
        const double ohms = approximate(champion_->ohms, base_);
        const bool exact = champion_->error.numerator.is_zero();
        return BestNetwork{champion_->network, ohms, exact ? 0.0 : (ohms - ohms_) / ohms_ * 100, exact};
    }

private:
    struct Champion {
        Network network;
        Fraction ohms;
        Fraction error;
        std::size_t distinct;
        mutable std::string text; // made when a tie needs it
    };

    const std::string& text_of(const Champion& c) const
    {
        if (c.text.empty())
            c.text = network_text(c.network, bin_);
        return c.text;
    }

    void consider(Network network, double error)
    {
        if (bin_.counts_limit() && !in_stock(network, bin_))
            return;
        Fraction ohms = exact_ohms(network, bin_, base_);
        Champion challenger{std::move(network), ohms, distance(ohms, target_), 0, {}};
        challenger.distinct = distinct_values(challenger.network);
        best_ = std::min(best_, error);
        if (champion_ && !wins(challenger, *champion_))
            return;
        champion_ = std::move(challenger);
    }

    bool wins(const Champion& a, const Champion& b) const
    {
        if (const auto order = compare(a.error, b.error); order != 0)
            return order < 0;
        if (a.distinct != b.distinct)
            return a.distinct < b.distinct;
        return text_of(a) < text_of(b);
    }

    const PartsBin& bin_;
    int base_;
    Fraction target_;
    double ohms_;
    double best_ = HUGE_VAL;
    std::optional<Champion> champion_;
};

double in_series(double a, double b) { return a + b; }
double in_parallel(double a, double b) { return a * b / (a + b); }
double combined(Join join, double a, double b) { return join == Join::series ? in_series(a, b) : in_parallel(a, b); }

// What the other operand of `join` must be for the whole to equal total.
double partner(Join join, double total, double a) { return join == Join::series ? total - a : parallel_partner(total, a); }

struct Search {
    const PartsBin& bin;
    const PairTables& tables;
    Chooser& chooser;

    const std::vector<PairEntry>& table(Join join) const
    {
        return join == Join::series ? tables.series : tables.parallel;
    }

    void one_part()
    {
        const auto& v = tables.singles;
        const std::size_t at = std::size_t(std::lower_bound(v.begin(), v.end(), chooser.target()) - v.begin());
        visit_around(v.size(), at, [&](std::size_t k) { return chooser.offer(v[k], [&] { return single(bin, k); }); });
    }

    void two_parts(Join join)
    {
        const auto& t = table(join);
        visit_around(t.size(), first_not_below(t, chooser.target()), [&](std::size_t k) {
            return chooser.offer(t[k].ohms, [&] { return pair_network(bin, join, t[k]); });
        });
    }

    // a `outer` pair, for every single a.
    void single_with_pair(Join outer, Join inner)
    {
        const auto& t = table(inner);
        for (std::size_t a = 0; a < tables.singles.size(); ++a) {
            const double x = tables.singles[a];
            visit_around(t.size(), first_not_below(t, partner(outer, chooser.target(), x)), [&](std::size_t k) {
                return chooser.offer(combined(outer, x, t[k].ohms), [&] {
                    return joined(outer, single(bin, a), pair_network(bin, inner, t[k]));
                });
            });
        }
    }

    // pair `outer` pair: as the first grows, the second must shrink, so
    // one pointer sweeps the second table once.
    void pair_with_pair(Join outer, Join first, Join second)
    {
        const auto& left = table(first);
        const auto& right = table(second);
        const double target = chooser.target();
        std::size_t at = right.size();
        for (const PairEntry& x : left) {
            // Past hope for every partner: a series only grows, a parallel never exceeds x.
            if (outer == Join::series && chooser.hopeless(x.ohms - target))
                break;
            if (outer == Join::parallel && chooser.hopeless(target - x.ohms))
                continue;
            const double wanted = partner(outer, target, x.ohms);
            while (at > 0 && right[at - 1].ohms >= wanted)
                --at;
            visit_around(right.size(), at, [&](std::size_t k) {
                return chooser.offer(combined(outer, x.ohms, right[k].ohms), [&] {
                    return joined(outer, pair_network(bin, first, x), pair_network(bin, second, right[k]));
                });
            });
        }
    }

    // a `outer` (b `middle` pair) for every two singles a and b, a + (b || pair)
    // or a || (b + pair). For one a, the wanted pair shrinks as b grows.
    void two_singles_with_pair(Join outer, Join inner)
    {
        const Join middle = outer == Join::series ? Join::parallel : Join::series;
        const auto& t = table(inner);
        const auto& v = tables.singles;
        const double target = chooser.target();
        for (std::size_t a = 0; a < v.size(); ++a) {
            // a + (...) is above a; a || (...) below it.
            if (outer == Join::series && chooser.hopeless(v[a] - target))
                break;
            if (outer == Join::parallel && chooser.hopeless(target - v[a]))
                continue;
            const double rest = partner(outer, target, v[a]);
            std::size_t at = t.size();
            for (std::size_t b = 0; b < v.size(); ++b) {
                // b || pair is below b, so a + it below a + b; b + pair is above b.
                if (outer == Join::series && chooser.hopeless(target - (v[a] + v[b])))
                    continue;
                if (outer == Join::parallel && chooser.hopeless(in_parallel(v[a], v[b]) - target))
                    break;
                at = shrink_to(t, at, partner(middle, rest, v[b]));
                visit_around(t.size(), at, [&](std::size_t k) {
                    return chooser.offer(combined(outer, v[a], combined(middle, v[b], t[k].ohms)), [&] {
                        return joined(outer, single(bin, a),
                                      joined(middle, single(bin, b), pair_network(bin, inner, t[k])));
                    });
                });
            }
        }
    }

    // The first index below `from` whose value is not below wanted, knowing
    // all from `from` on are not: gallops down, then halves.
    static std::size_t shrink_to(const std::vector<PairEntry>& t, std::size_t from, double wanted)
    {
        std::size_t step = 1, high = from;
        while (high >= step && t[high - step].ohms >= wanted) {
            high -= step;
            step *= 2;
        }
        const std::size_t low = high >= step ? high - step : 0;
        return std::size_t(std::lower_bound(t.begin() + std::ptrdiff_t(low), t.begin() + std::ptrdiff_t(high), wanted,
                                            [](const PairEntry& e, double w) { return e.ohms < w; })
                           - t.begin());
    }
};

std::size_t parts_in_bin(const PartsBin& bin)
{
    std::size_t total = 0;
    for (std::size_t i = 0; i < bin.parts.size(); ++i)
        total += std::size_t(bin.available(i));
    return total;
}

} // namespace

std::vector<std::optional<BestNetwork>> best_networks(const PartsBin& bin, Decimal target, int max_parts)
{
    max_parts = std::clamp(max_parts, 1, max_network_parts);
    const PairTables tables = pair_tables(bin, max_parts >= 2);
    std::vector<std::optional<BestNetwork>> best;
    for (int n = 1; n <= max_parts; ++n) {
        Chooser chooser(bin, target);
        Search search{bin, tables, chooser};
        if (std::size_t(n) <= parts_in_bin(bin)) {
            switch (n) {
            case 1:
                search.one_part();
                break;
            case 2:
                for (Join join : {Join::series, Join::parallel})
                    search.two_parts(join);
                break;
            case 3:
                for (Join outer : {Join::series, Join::parallel})
                    for (Join inner : {Join::series, Join::parallel})
                        search.single_with_pair(outer, inner);
                break;
            default:
                for (Join outer : {Join::series, Join::parallel}) {
                    search.pair_with_pair(outer, Join::series, Join::series);
                    search.pair_with_pair(outer, Join::series, Join::parallel);
                    search.pair_with_pair(outer, Join::parallel, Join::parallel);
                    for (Join inner : {Join::series, Join::parallel})
                        search.two_singles_with_pair(outer, inner);
                }
            }
        }
        best.push_back(chooser.chosen());
        if (best.back() && best.back()->exact)
            break;
    }
    return best;
}

std::pair<double, double> reachable_ohms(const PartsBin& bin, int max_parts)
{
    double conductance = 0, highest = 0;
    int smallest_left = max_parts, largest_left = max_parts;
    for (std::size_t i = 0; i < bin.parts.size(); ++i) {
        const int take = std::min(bin.available(i), smallest_left);
        conductance += take / to_double(bin.parts[i].ohms);
        smallest_left -= take;
    }
    for (std::size_t i = bin.parts.size(); i-- > 0;) {
        const int take = std::min(bin.available(i), largest_left);
        highest += take * to_double(bin.parts[i].ohms);
        largest_left -= take;
    }
    return {1 / conductance, highest};
}

} // namespace vellisk::code
