// SPDX-License-Identifier: GPL-3.0-or-later
// The trade-off front of dividers against trying every divider, on small bins.
#include <gtest/gtest.h>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/divider.h"
#include "support/written_value.h"

namespace vellisk::code::front_tests {
// Named, not anonymous: the unity build puts these beside the other search tests.

struct Ratio {
    __int128 num, den; // num / den, den above 0
};

// Multiplying across keeps the order only because both denominators are above 0. 1/3 is below 1/2
// since 1 x 2 < 1 x 3.
bool below(const Ratio& a, const Ratio& b) { return a.num * b.den < b.num * a.den; }
// Fractions are not reduced here, so equal values can have different fields: 2/4 and 1/2 match
// because 2 x 2 == 1 x 4.
bool same(const Ratio& a, const Ratio& b) { return a.num * b.den == b.num * a.den; }
// The size of a - b, left unreduced, with a denominator that stays above 0: 1/3 and 1/2 give 2 - 3
// = -1, so 1/6.
Ratio distance(const Ratio& a, const Ratio& b)
{
    const __int128 d = a.num * b.den - b.num * a.den;
    return {d < 0 ? -d : d, a.den * b.den};
}

// The front by the rules, trying every divider of two and of three parts from
// whole-ohm values: the error of the measure (the ratio, or an adjustable
// regulator's output) and the distance of R1 + R2 from `total` (or of the
// current Vref / R1 from `amps`).
struct Question {
    DividerMeasure measure;
    Ratio wanted;                 // the ratio, or the output in volts
    Ratio reference{0, 1}, adj{0, 1}; // adjust: volts and amps
    // One of the two has to be set: front_tried reads `amps` whenever `total` is empty.
    std::optional<Ratio> total, amps;
};

// Gives the two-part front, then the three-part front, each cut to `count` texts of R1, a newline
// and R2. front_found returns the same shape, so the two can be compared whole.
std::pair<std::vector<std::string>, std::vector<std::string>> front_tried(const PartsBin& bin, const Question& q,
                                                                          std::size_t count)
{
    // `parts` has one bin index for each part used, repeats included, so counting an index tells
    // how many of that part the side needs.
    struct Side {
        Ratio ohms;
        std::vector<std::size_t> parts;
        Network network;
    };
    std::vector<Side> singles, pairs;
    // std::stoll stops at a decimal point, so the bin must hold whole ohms.
    for (std::size_t i = 0; i < bin.parts.size(); ++i)
        singles.push_back({{__int128(std::stoll(plain_text(bin.parts[i].ohms))), 1}, {i}, single(bin, i)});
    // Taking only x at or before y makes each unordered pair once, a part with itself included; 10
    // + 47 and 47 + 10 are one network.
    for (const Side& x : singles)
        for (const Side& y : singles)
            if (x.parts[0] <= y.parts[0])
                for (Network::Join join : {Network::Join::series, Network::Join::parallel}) {
                    // Singles have denominator 1, so the numerators are the ohms: 100 and 220 give
                    // 320/1 in series and 22000/320 in parallel.
                    const __int128 a = x.ohms.num, b = y.ohms.num;
                    pairs.push_back({join == Network::Join::series ? Ratio{a + b, 1} : Ratio{a * b, a + b},
                                     {x.parts[0], y.parts[0]}, joined(join, x.network, y.network)});
                }
    struct Tried {
        Ratio error, spread;
        std::size_t distinct;
        std::string text;
    };
    // Scores one divider with `t` as R1 and `b` as R2, or gives nothing when the bin holds too few
    // of some part.
    const auto tried = [&](const Side& t, const Side& b) -> std::optional<Tried> {
        // Both sides draw on the same stock, so their parts are counted together: a 47 on each
        // side needs two.
        std::vector<std::size_t> used = t.parts;
        used.insert(used.end(), b.parts.begin(), b.parts.end());
        for (std::size_t p : used)
            if (std::count(used.begin(), used.end(), p) > bin.available(p))
                return std::nullopt;
        const Ratio sum{t.ohms.num * b.ohms.den + b.ohms.num * t.ohms.den, t.ohms.den * b.ohms.den};
        Ratio value;
        if (q.measure == DividerMeasure::ratio) {
            // R2 / (R1 + R2), where R2's own denominator cancels: 100 over 220 gives 220/320.
            value = {b.ohms.num * t.ohms.den, sum.num};
        } else {
            // Vref (R1 + R2) / R1 + Iadj R2.
            const Ratio gain{sum.num * t.ohms.den, sum.den * t.ohms.num};
            // With 5/4 V, 1/20000 A, R1 = 100 and R2 = 300 the gain is 400/100, so the first term
            // is 5 V, the second 0.015 V, and the output 5.015 V.
            const Ratio first{q.reference.num * gain.num, q.reference.den * gain.den};
            const Ratio second{q.adj.num * b.ohms.num, q.adj.den * b.ohms.den};
            value = {first.num * second.den + second.num * first.den, first.den * second.den};
        }
        // With a current wanted, the spread is that of Vref / R1: 5/4 V across 250 Ω is 5/1000 A,
        // no distance at all from 1/200.
        const Ratio spread = q.total ? distance(sum, *q.total)
                                     : distance({q.reference.num * t.ohms.den, q.reference.den * t.ohms.num}, *q.amps);
        // std::unique drops only neighbours that are equal, so the sort must come first. The stock
        // check above needed the repeats and is done by now.
        std::sort(used.begin(), used.end());
        return Tried{distance(value, q.wanted), spread, std::size_t(std::unique(used.begin(), used.end()) - used.begin()),
                     network_text(t.network, bin) + "\n" + network_text(b.network, bin)};
    };
    // By the error, then the spread, then the one preferred of two alike:
    // each is on the front when it is nearer on the spread than all before it.
    const auto front_of = [&](std::vector<Tried> all) {
        std::sort(all.begin(), all.end(), [](const Tried& a, const Tried& b) {
            if (!same(a.error, b.error))
                return below(a.error, b.error);
            // Of equal errors the nearer spread goes first, so the pass below turns down the
            // others.
            if (!same(a.spread, b.spread))
                return below(a.spread, b.spread);
            return a.distinct != b.distinct ? a.distinct < b.distinct : a.text < b.text;
        });
        std::vector<std::string> texts;
        std::optional<Ratio> nearest;
        // Spreads of 5, 7, 3, 3, 1 in this order keep the first, third and fifth. The comparison
        // is strict, so of two alike on both counts only the preferred one enters.
        for (const Tried& c : all)
            if (!nearest || below(c.spread, *nearest)) {
                if (texts.size() < count)
                    texts.push_back(c.text);
                nearest = c.spread;
            }
        // The flag says whether three parts are worth trying. A divider exact on both counts would
        // sort to the front, so looking at the first is enough; an empty list also goes on.
        return std::pair{texts, all.empty() || all[0].error.num != 0 || all[0].spread.num != 0};
    };
    std::vector<Tried> two, three;
    // The order matters: 10 over 47 and 47 over 10 are different dividers, so every ordered pair
    // is tried.
    for (const Side& t : singles)
        for (const Side& b : singles)
            if (auto c = tried(t, b))
                two.push_back(*c);
    // The two-part network can stand as R1 or as R2, with the single part on the other side.
    for (const Side& p : pairs)
        for (const Side& s : singles) {
            if (auto c = tried(p, s))
                three.push_back(*c);
            if (auto c = tried(s, p))
                three.push_back(*c);
        }
    const auto [two_front, go_on] = front_of(two);
    return {two_front, go_on ? front_of(three).first : std::vector<std::string>()};
}

// Runs a fresh search and puts its best divider ahead of the further ones, giving the order
// front_tried lists them in. An empty best adds no text.
std::pair<std::vector<std::string>, std::vector<std::string>> front_found(const PartsBin& bin, const DividerAim& aim,
                                                                          std::size_t count)
{
    const Dividers found = DividerSearch(bin).ranked(aim, {int(count)});
    const auto texts = [&](const std::optional<Divider>& best, const std::vector<Divider>& more) {
        std::vector<std::string> all;
        if (best)
            all.push_back(network_text(best->r1, bin) + "\n" + network_text(best->r2, bin));
        for (const Divider& divider : more)
            all.push_back(network_text(divider.r1, bin) + "\n" + network_text(divider.r2, bin));
        return all;
    };
    return {texts(found.two_parts, found.two_more), texts(found.three_parts, found.three_more)};
}

// Both numbers go through an unsigned 64-bit cast, so they must not be negative or larger than
// that holds.
Fraction fraction(__int128 n, __int128 d) { return {BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))}; }

TEST(DividerFront, MatchesTryingEveryDividerForATotal)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    std::vector<Part> parts{{value("10"), {}}, {value("47"), 1}, {value("100"), 2}, {value("220"), 1}, {value("1k"), {}}};
    const PartsBin drawer = std::get<PartsBin>(stock_bin(parts));
    // Totals of 15 and 5000 lie outside what two parts reach, 20 to 2000; three parts get down to
    // 15, as 10 || 10 with 10, but no higher than 3000.
    for (const PartsBin* bin : {&e6, &drawer})
        for (const auto& [n, d] : {std::pair{1, 2}, {1, 3}, {5, 12}, {1, 100}, {99, 100}})
            for (int total : {15, 150, 333, 1000, 5000}) {
                DividerAim aim;
                aim.wanted = fraction(n, d);
                aim.total_ohms = fraction(total, 1);
                // The two empty fractions are a regulator's volts and amps, which front_tried does
                // not read for a ratio with a total.
                const Question q{DividerMeasure::ratio, {n, d}, {}, {}, Ratio{total, 1}, std::nullopt};
                EXPECT_EQ(front_found(*bin, aim, 7), front_tried(*bin, q, 7)) << n << "/" << d << " total " << total;
            }
}

TEST(DividerFront, MatchesTryingEveryDividerForAnAdjustableRegulator)
{
    // 1.25 V, 50 µA; R1 + R2 near a total, or the current through R1 near 5 or 20 mA.
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    for (const auto& [n, d] : {std::pair{5, 1}, {33, 10}, {12, 1}})
        for (const auto& [second, by_current] : {std::pair{Ratio{150, 1}, false}, {Ratio{1000, 1}, false},
                                                 {Ratio{1, 200}, true}, {Ratio{1, 50}, true}}) {
            DividerAim aim;
            aim.measure = DividerMeasure::adjust;
            aim.wanted = fraction(n, d);
            aim.reference = value("1.25");
            aim.adj_current = value("0.00005");
            (by_current ? aim.r1_amps : aim.total_ohms) = fraction(second.num, second.den);
            // The same question as `aim` in fractions: 5/4 is 1.25 V and 1/20000 is 0.00005 A.
            // Both limits start empty so that just one is filled in next.
            Question q{DividerMeasure::adjust, {n, d}, {5, 4}, {1, 20000}, std::nullopt, std::nullopt};
            (by_current ? q.amps : q.total) = second;
            for (std::size_t count : {1u, 5u, 20u})
                EXPECT_EQ(front_found(e6, aim, count), front_tried(e6, q, count))
                    << n << "/" << d << (by_current ? " current " : " total ") << double(second.num) / double(second.den);
        }
}

TEST(DividerFront, OneExactOnBothEndsTheListAndIsAlone)
{
    // 1k over 1k is a half with 2k in all: nothing matches it on both counts.
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("100"), value("10k")));
    DividerAim aim;
    aim.wanted = fraction(1, 2);
    aim.total_ohms = fraction(2000, 1);
    const Dividers found = DividerSearch(e6).ranked(aim, {5});
    // Asserted, not expected, because the next line reads through it.
    ASSERT_TRUE(found.two_parts);
    EXPECT_EQ(network_text(found.two_parts->r1, e6) + " / " + network_text(found.two_parts->r2, e6), "1 kΩ / 1 kΩ");
    // With error and spread both 0 no other divider can be strictly nearer, so the front ends at
    // one and three parts are not tried.
    EXPECT_TRUE(found.two_more.empty());
    EXPECT_FALSE(found.three_parts);
}

} // namespace vellisk::code::front_tests
