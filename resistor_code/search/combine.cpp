// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/combine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "resistor_code/search/pair_tables.h"
#include "resistor_code/search/ranked_bound.h"

namespace vellisk::code {

namespace {

using Join = Network::Join;

// How to build a candidate: its shape's joins and up to four parts. Small,
// so that a search can set many aside before it builds any.
struct Recipe {
    enum class Shape : std::uint8_t { one, pair, single_pair, pair_pair, singles_pair };
    Shape shape;
    Join outer = Join::none, middle = Join::none, inner = Join::none;
    std::array<std::uint16_t, 4> parts{};

    std::size_t part_count() const
    {
        static constexpr std::size_t counts[] = {1, 2, 3, 4, 4};
        return counts[std::size_t(shape)];
    }

    // The candidate put together: `part(i)` makes part i and `join(how, a, b)`
    // joins two, so the same shapes give the network and its exact resistance.
    template <class MakePart, class JoinTwo>
    auto assembled(MakePart part, JoinTwo join) const -> decltype(part(0))
    {
        const auto pair = [&](Join how, std::size_t i) { return join(how, part(i), part(i + 1)); };
        switch (shape) {
        case Shape::one:
            return part(0);
        case Shape::pair:
            return pair(outer, 0);
        case Shape::single_pair:
            return join(outer, part(0), pair(inner, 1));
        case Shape::pair_pair:
            return join(outer, pair(middle, 0), pair(inner, 2));
        case Shape::singles_pair:
            break;
        }
        return join(outer, part(0), join(middle, part(1), pair(inner, 2)));
    }

    Network build(const PartsBin& bin) const
    {
        return assembled([&](std::size_t i) { return single(bin, parts[i]); }, joined);
    }

    std::size_t distinct_values() const
    {
        std::size_t distinct = 0;
        for (std::size_t i = 0; i < part_count(); ++i)
            distinct += std::find(parts.begin(), parts.begin() + std::ptrdiff_t(i), parts[i]) == parts.begin() + std::ptrdiff_t(i);
        return distinct;
    }

    // The exact resistance, from each part's exact value.
    Fraction exact_ohms(const std::vector<BigNatural>& values) const
    {
        return assembled([&](std::size_t i) { return Fraction{values[parts[i]], BigNatural(1)}; },
                         [](Join how, const Fraction& a, const Fraction& b) { return joined_ohms(how, a, b); });
    }

    bool in_stock(const PartsBin& bin) const
    {
        for (std::size_t i = 0; i < part_count(); ++i)
            if (std::count(parts.begin(), parts.begin() + std::ptrdiff_t(part_count()), parts[i]) > bin.available(parts[i]))
                return false;
        return true;
    }
};

// Keeps the best networks offered so far, up to `count` of them. Offers are
// screened in double precision with a margin far wider than its rounding,
// against the count-th smallest error taken; those that pass are set aside,
// and only those still in the running are compared exactly, as fractions, so
// no truly better network is ever screened out and a better one found later
// costs nothing exact. The searches offer each network once.
class NetworkChooser {
public:
    NetworkChooser(const PartsBin& bin, Decimal target, std::size_t count)
        : bin_(bin), counts_limit_(bin.counts_limit()), base_(std::min(lowest_exponent(bin), target.exponent)),
          target_{BigNatural::scaled(target, base_), BigNatural(1)}, ohms_(to_double(target)), count_(count),
          bound_(count)
    {
    }

    double target() const { return ohms_; }
    std::size_t count() const { return count_; }
    // The highest and lowest resistance that is not hopeless, with room for
    // the rounding of the products that are checked against them.
    double reach() const { return (ohms_ + margin()) * (1 + 1e-12); }
    double floor() const { return (ohms_ - margin()) * (1 - 1e-12); }

    // True when a network this far from the target, in double precision, cannot win.
    // A resistance from up to four positive parts is off by a few units in the
    // last place of R at most (no cancellation: sums, products, quotients of
    // positives), so 1e-14 of R, some 45 units, leaves a wide berth.
    bool hopeless(double error) const { return error > margin(); }
    double margin() const
    {
        const double bound = bound_.value();
        return bound + 1e-14 * (ohms_ + bound);
    }

    // Whether a network of resistance r could still win. A repeat (another
    // order of the same parts that the search meets elsewhere) is not taken.
    Offer offer(double r, const Recipe& recipe, bool repeat = false)
    {
        const double error = std::fabs(r - ohms_);
        if (hopeless(error))
            return {Offered::hopeless, r};
        if (repeat || (counts_limit_ && !recipe.in_stock(bin_)))
            return {Offered::passed, r};
        note_error(error);
        waiting_.push_back({error, recipe});
        if (waiting_.size() >= prune_at_) {
            std::erase_if(waiting_, [&](const Waiting& w) { return hopeless(w.error); });
            // Many left are ties: settle them now, so that memory stays small.
            if (waiting_.size() >= 4096)
                settle();
            prune_at_ = std::max<std::size_t>(64, 2 * waiting_.size());
        }
        return {Offered::taken, r};
    }

    // The networks kept, best first.
    std::vector<BestNetwork> chosen()
    {
        settle();
        std::vector<BestNetwork> chosen;
        for (const Champion& champion : champions_) {
            const double ohms = approximate(champion.ohms, base_);
            const bool exact = champion.error.numerator.is_zero();
            chosen.push_back({network_of(champion), ohms, exact ? 0.0 : (ohms - ohms_) / ohms_ * 100, exact});
        }
        return chosen;
    }

private:
    struct Waiting {
        double error;
        Recipe recipe;
    };

    struct Champion {
        mutable std::optional<Network> built;
        Recipe recipe;
        double rough_error;
        Fraction ohms;
        Fraction error;
        std::size_t distinct;
        mutable std::string text; // made when a tie needs it
    };

    const Network& network_of(const Champion& c) const
    {
        if (!c.built)
            c.built = c.recipe.build(bin_);
        return *c.built;
    }

    const std::vector<std::string>& part_texts() const
    {
        if (part_texts_.empty())
            part_texts_ = code::part_texts(bin_);
        return part_texts_;
    }

    const std::string& text_of(const Champion& c) const
    {
        if (c.text.empty())
            c.text = network_text(network_of(c), part_texts());
        return c.text;
    }

    void note_error(double error) { bound_.note(error); }

    void settle()
    {
        std::erase_if(champions_, [&](const Champion& c) { return hopeless(c.rough_error); });
        if (part_values_.empty() && !waiting_.empty())
            for (const Part& part : bin_.parts)
                part_values_.push_back(BigNatural::scaled(part.ohms, base_));
        for (const Waiting& w : waiting_) {
            if (hopeless(w.error) || loses_to_exact(w.recipe))
                continue;
            // The network itself is built only when it wins or a tie needs its text.
            Fraction ohms = w.recipe.exact_ohms(part_values_);
            Champion challenger{std::nullopt, w.recipe, w.error, ohms, distance(ohms, target_),
                                w.recipe.distinct_values(), {}};
            if (champions_.size() == count_ && !wins(challenger, champions_.back()))
                continue;
            auto at = champions_.begin();
            while (at != champions_.end() && !wins(challenger, *at))
                ++at;
            champions_.insert(at, std::move(challenger));
            if (champions_.size() > count_)
                champions_.pop_back();
        }
        waiting_.clear();
    }

    // When the last place is held by an exact network, an offer can take it
    // only by being exact too and coming first by the rules for a tie: with
    // fewer distinct values, or as many and a text that sorts first. Those
    // two are cheap beside the exact resistance, and over a wide range of
    // parts most of a search's exact looks are at such ties.
    bool loses_to_exact(const Recipe& recipe) const
    {
        if (champions_.size() < count_ || !champions_.back().error.numerator.is_zero())
            return false;
        const Champion& last = champions_.back();
        const std::size_t distinct = recipe.distinct_values();
        if (distinct != last.distinct)
            return distinct > last.distinct;
        return !(network_text(recipe.build(bin_), part_texts()) < text_of(last));
    }

    bool wins(const Champion& a, const Champion& b) const
    {
        if (const auto order = compare(a.error, b.error); order != 0)
            return order < 0;
        if (a.distinct != b.distinct)
            return a.distinct < b.distinct;
        // The same network reached another way has the same text.
        return text_of(a) < text_of(b);
    }

    const PartsBin& bin_;
    bool counts_limit_;
    mutable std::vector<std::string> part_texts_; // made at the first tie
    std::vector<BigNatural> part_values_; // in units of 10^base_, made at the first exact look
    int base_;
    Fraction target_;
    double ohms_;
    std::size_t count_;
    RankedBound bound_;
    std::vector<Waiting> waiting_;
    std::size_t prune_at_ = 64;
    std::vector<Champion> champions_; // best first

};

// What the other operand of `join` must be for the whole to equal total.
double partner(Join join, double total, double a) { return join == Join::series ? total - a : parallel_partner(total, a); }

struct Search {
    const PartsBin& bin;
    const PairTables& tables;
    NetworkChooser& chooser;
    const std::atomic<bool>* stop;

    bool stopped() const { return stop_asked(stop); }

    const PairTable& table(Join join) const
    {
        return join == Join::series ? tables.series : tables.parallel;
    }

    void one_part()
    {
        const auto& v = tables.singles;
        const std::size_t at = std::size_t(std::lower_bound(v.begin(), v.end(), chooser.target()) - v.begin());
        visit_around(v.size(), at, chooser.target(), chooser.count(), [&](std::size_t k) {
            return chooser.offer(v[k], {Recipe::Shape::one, Join::none, Join::none, Join::none, {std::uint16_t(k)}});
        });
    }

    void two_parts(Join join)
    {
        const auto& t = table(join);
        visit_around(t.size(), first_not_below(t, chooser.target()), chooser.target(), chooser.count(), [&](std::size_t k) {
            const PairEntry pair = t[k];
            return chooser.offer(pair.ohms, {Recipe::Shape::pair, join, Join::none, Join::none, {pair.a, pair.b}});
        });
    }

    // a `outer` pair, for every single a that can still come near: first
    // those on the side of the target the whole lies on (a + X is above a,
    // a || X below it), nearest the target first, so that the best so far is
    // small at once; then the others outwards, each farther than the last
    // before X is added, so the first hopeless one ends them. Tiny a first
    // would offer run after run of near-ties (a || X is a, to a part in 10^15,
    // for every X far above a), each to be compared exactly.
    void single_with_pair(Join outer, Join inner)
    {
        const auto& v = tables.singles;
        const double target = chooser.target();
        const std::size_t split = std::size_t(std::lower_bound(v.begin(), v.end(), target) - v.begin());
        if (outer == Join::parallel) {
            for (std::size_t a = split; a < v.size() && !stopped(); ++a)
                single_with_pair_at(a, outer, inner);
            for (std::size_t a = split; a-- > 0 && !stopped() && !chooser.hopeless(target - v[a]);)
                single_with_pair_at(a, outer, inner);
        } else {
            for (std::size_t a = split; a-- > 0 && !stopped();)
                single_with_pair_at(a, outer, inner);
            for (std::size_t a = split; a < v.size() && !stopped() && !chooser.hopeless(v[a] - target); ++a)
                single_with_pair_at(a, outer, inner);
        }
    }

    void single_with_pair_at(std::size_t a, Join outer, Join inner)
    {
        const auto& t = table(inner);
        {
            const double x = tables.singles[a];
            visit_around(t.size(), first_not_below(t, partner(outer, chooser.target(), x)), chooser.target(), chooser.count(),
                         [&](std::size_t k) {
                // a + (b + c) once, with a the first of the three.
                const PairEntry pair = t[k];
                return chooser.offer(joined_ohms(outer, x, pair.ohms),
                                     {Recipe::Shape::single_pair, outer, Join::none, inner, {std::uint16_t(a), pair.a, pair.b}},
                                     outer == inner && a > pair.a);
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
        // In parallel the whole is below x: those below the lowest in reach
        // are hopeless now and stay so, as the bound only falls.
        const std::size_t start = outer == Join::parallel ? first_not_below(left, chooser.floor()) : 0;
        for (std::size_t i = start; i < left.size(); ++i) {
            // Checked every so often: a step of this loop is short.
            if (i % 1024 == 0 && stopped())
                return;
            const PairEntry x = left[i];
            // Past hope for every partner: a series only grows, a parallel never exceeds x.
            if (outer == Join::series && chooser.hopeless(x.ohms - target))
                break;
            // From one table, a partner that is not a repeat is at least x
            // (at least x/2 when all four are in parallel), so the whole is at
            // least 2x, x/2 or x/3: past reach from here on.
            if (first == second) {
                const double least = outer == Join::series ? 2 * x.ohms : x.ohms / (first == Join::series ? 2 : 3);
                if (least > chooser.reach())
                    break;
            }
            if (outer == Join::parallel && chooser.hopeless(target - x.ohms))
                continue;
            const double wanted = partner(outer, target, x.ohms);
            while (at > 0 && right.ohms(at - 1) >= wanted)
                --at;
            // From one table, each two pairs once; a + b + c + d (all one
            // join) once, as the two first parts with the two last.
            const auto repeat = [&](std::size_t k, const PairEntry& y) {
                return first == second && (outer == first ? x.b > y.a : k < i);
            };
            visit_around(right.size(), at, target, chooser.count(), [&](std::size_t k) {
                const PairEntry y = right[k];
                return chooser.offer(joined_ohms(outer, x.ohms, y.ohms),
                                     {Recipe::Shape::pair_pair, outer, first, second, {x.a, x.b, y.a, y.b}}, repeat(k, y));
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
        // a + (...) is above a: from the smallest a up, to the first too large.
        // a || (...) is below a: from the largest down, to the first too small.
        // Either way the nearest come first, and the many near-ties far off
        // (a tiny a in parallel with anything is about a) are never offered.
        for (std::size_t i = 0; i < v.size() && !stopped(); ++i) {
            const std::size_t a = outer == Join::series ? i : v.size() - 1 - i;
            if (outer == Join::series && chooser.hopeless(v[a] - target))
                break;
            if (outer == Join::parallel && chooser.hopeless(target - v[a]))
                break;
            const double rest = partner(outer, target, v[a]);
            std::size_t at = t.size();
            // In series the whole is below a + b: those with a + b below the
            // lowest in reach are hopeless now and stay so.
            const std::size_t from =
                outer == Join::series
                    ? std::size_t(std::lower_bound(v.begin(), v.end(), chooser.floor() - v[a]) - v.begin())
                    : 0;
            for (std::size_t b = from; b < v.size(); ++b) {
                // b || pair is below b, so a + it below a + b; b + pair is above b.
                if (outer == Join::series && chooser.hopeless(target - joined_ohms(Join::series, v[a], v[b])))
                    continue;
                if (outer == Join::parallel && chooser.hopeless(joined_ohms(Join::parallel, v[a], v[b]) - target))
                    break;
                // When b is the first of the three, the pair is at least b/2
                // (in parallel) or 2b (in series), so the whole is at least
                // a + b/3 or a || 3b: past reach from here on.
                if (middle == inner
                    && (outer == Join::series ? v[a] + v[b] / 3 : joined_ohms(Join::parallel, v[a], 3 * v[b])) > chooser.reach())
                    break;
                at = shrink_to(t, at, partner(middle, rest, v[b]));
                visit_around(t.size(), at, target, chooser.count(), [&](std::size_t k) {
                    // b || (c || d) once, with b the first of the three.
                    const PairEntry pair = t[k];
                    return chooser.offer(joined_ohms(outer, v[a], joined_ohms(middle, v[b], pair.ohms)),
                                         {Recipe::Shape::singles_pair, outer, middle, inner,
                                          {std::uint16_t(a), std::uint16_t(b), pair.a, pair.b}},
                                         middle == inner && b > pair.a);
                });
            }
        }
    }

    // The first index below `from` whose value is not below wanted, knowing
    // all from `from` on are not: gallops down, then halves.
    static std::size_t shrink_to(const PairTable& t, std::size_t from, double wanted)
    {
        std::size_t step = 1, high = from;
        while (high >= step && t.ohms(high - step) >= wanted) {
            high -= step;
            step *= 2;
        }
        return first_not_below(t, wanted, high >= step ? high - step : 0, high);
    }
};

} // namespace

std::vector<std::optional<BestNetwork>> best_networks(const PartsBin& bin, Decimal target, int max_parts)
{
    return NetworkSearch(bin).best(target, max_parts);
}

std::vector<std::optional<BestNetwork>> NetworkSearch::best(Decimal target, int max_parts)
{
    std::vector<std::optional<BestNetwork>> best;
    for (auto& ranked : ranked(target, max_parts, {}))
        best.push_back(ranked.empty() ? std::nullopt : std::optional(std::move(ranked.front())));
    return best;
}

std::vector<std::vector<BestNetwork>> NetworkSearch::ranked(Decimal target, int max_parts, const SearchLimits& limits)
{
    const PartsBin& bin = bin_;
    max_parts = std::clamp(max_parts, 1, max_network_parts);
    // The pairs only once a count needs them: one part is often exact already.
    if (!singles_)
        singles_ = pair_tables(bin, false);
    std::vector<std::vector<BestNetwork>> best;
    for (int n = 1; n <= max_parts; ++n) {
        if (stop_asked(limits.stop))
            return {};
        if (n >= 2 && !pairs_)
            pairs_ = pair_tables(bin, true);
        const PairTables& tables = n == 1 ? *singles_ : *pairs_;
        NetworkChooser chooser(bin, target, std::size_t(std::max(limits.count, 1)));
        Search search{bin, tables, chooser, limits.stop};
        if (std::size_t(n) <= bin.parts_usable()) {
            switch (n) {
            case 1:
                search.one_part();
                break;
            case 2:
                for (Join join : {Join::series, Join::parallel})
                    search.two_parts(join);
                break;
            // Shapes with parallel joins first: their values lie closer
            // together, so the best so far is small early and sums, which
            // tie often, are mostly screened out before they need an exact look.
            case 3:
                for (Join outer : {Join::parallel, Join::series})
                    for (Join inner : {Join::parallel, Join::series})
                        search.single_with_pair(outer, inner);
                break;
            default:
                for (Join outer : {Join::parallel, Join::series})
                    for (Join inner : {Join::parallel, Join::series})
                        search.two_singles_with_pair(outer, inner);
                for (Join outer : {Join::parallel, Join::series}) {
                    search.pair_with_pair(outer, Join::parallel, Join::parallel);
                    search.pair_with_pair(outer, Join::series, Join::parallel);
                    search.pair_with_pair(outer, Join::series, Join::series);
                }
            }
        }
        if (stop_asked(limits.stop))
            return {};
        best.push_back(chooser.chosen());
        if (!best.back().empty() && best.back().front().exact)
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
