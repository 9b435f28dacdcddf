// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search against trying every divider, and its worst-case range.
#include <gtest/gtest.h>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/divider.h"
#include "support/written_value.h"

namespace vellisk::code {
namespace {

struct Tried {
    __int128 n1, d1, n2, d2; // R1 = n1/d1, R2 = n2/d2 in ohms
    std::string text;
    std::size_t distinct;
};

// Every divider of two or three parts from whole-ohm values, best by the
// rules: error (of the ratio, or of its inverse, the output over the
// reference), then R1 + R2, then fewer distinct values, then text.
using Ranked = std::pair<std::vector<std::string>, std::vector<std::string>>;

// An adjustable regulator's reference vn/vd volts and adjust current in/id amps.
struct Regulator {
    // The defaults are 0 over 1, not 0 over 0, so both stay proper fractions when no regulator is
    // given. The bindings below and the callers' braces rely on this order of fields.
    __int128 vn = 0, vd = 1, in = 0, id = 1;
};

// Builds every single part and every pair, puts them together as dividers of two and three parts,
// and gives the first `count` texts of each. wn/wd is the wanted ratio, or the wanted volts for
// `adjust`. All comparisons are made on whole numbers by multiplying across, so no rounding can
// decide a tie.
Ranked dividers_tried(const PartsBin& bin, __int128 wn, __int128 wd, DividerMeasure measure, std::size_t count,
                      Regulator regulator = {})
{
    // n/d is the resistance in ohms, unreduced. `parts` lists a bin index for each part used, with
    // repeats, for the stock check and the count of distinct values.
    struct Side {
        __int128 n, d;
        std::vector<std::size_t> parts;
        Network network;
    };
    std::vector<Side> singles, pairs;
    // std::stoll reads up to a decimal point and no further, so only bins of whole ohms give the
    // right values.
    for (std::size_t i = 0; i < bin.parts.size(); ++i)
        singles.push_back({__int128(std::stoll(plain_text(bin.parts[i].ohms))), 1, {i}, single(bin, i)});
    for (const Side& x : singles)
        for (const Side& y : singles) {
            // Each unordered pair is made once, so no network comes up twice with its parts
            // swapped. A part with itself stays in; the stock check decides about it later.
            if (y.parts[0] < x.parts[0])
                continue;
            // 100 and 220 make 320/1 here and 22000/320 in parallel, which stays a fraction
            // instead of being rounded to 68.75.
            pairs.push_back({x.n + y.n, 1, {x.parts[0], y.parts[0]}, joined(Network::Join::series, x.network, y.network)});
            pairs.push_back({x.n * y.n, x.n + y.n, {x.parts[0], y.parts[0]},
                             joined(Network::Join::parallel, x.network, y.network)});
        }
    // Drops the dividers the stock cannot supply, sorts the rest by the rules and returns their
    // texts, at most `count` of them.
    auto ranked = [&](const std::vector<std::pair<const Side*, const Side*>>& all) {
        // |n2 d1 / (n2 d1 + n1 d2) - wn/wd| as a fraction, and R1 + R2.
        auto error = [&](const Side& t, const Side& b) {
            // Both are scaled by the two sides' denominators, so num/den is R2 / (R1 + R2) in
            // whole numbers even when a side is a parallel pair.
            const __int128 num = b.n * t.d, den = b.n * t.d + t.n * b.d;
            if (measure == DividerMeasure::output) {
                // The distance between den/num and wd/wn, the output over the reference. With 1/3
                // wanted, 100 over 100 gives |200 x 1 - 3 x 100| / (100 x 1) = 1: the output is
                // twice the reference instead of three times.
                const __int128 diff = den * wn - wd * num;
                return std::pair{diff < 0 ? -diff : diff, num * wn};
            }
            if (measure == DividerMeasure::adjust) {
                // Vref (R1 + R2) / R1 + Iadj R2 against wn/wd volts.
                const auto& [vn, vd, in, id] = regulator;
                // Both terms are brought over vd x R2's denominator x R1's numerator x id. For 5/4
                // V, 1/20000 A and 100 over 300 that is (40000000 + 120000) / 8000000 = 5.015 V.
                const __int128 value_n = vn * (t.n * b.d + b.n * t.d) * id + in * b.n * vd * t.n;
                const __int128 value_d = vd * b.d * t.n * id;
                const __int128 diff = value_n * wd - wn * value_d;
                return std::pair{diff < 0 ? -diff : diff, value_d * wd};
            }
            // The plain distance of the ratios: 100 over 100 against 1/3 is |100 x 3 - 1 x 200| /
            // (200 x 3) = 1/6.
            const __int128 diff = num * wd - wn * den;
            return std::pair{diff < 0 ? -diff : diff, den * wd};
        };
        // The tests join R1 and R2 of a found divider in the same way, so this text serves both as
        // the last tie-break and as the result compared.
        auto key_text = [&](const Side& t, const Side& b) {
            return network_text(t.network, bin) + "\n" + network_text(b.network, bin);
        };
        // Works on a copy because sorting would disturb the side's own list. Values on both sides
        // count once: 10 + 47 over 10 has two.
        auto distinct = [&](const Side& t, const Side& b) {
            std::vector<std::size_t> parts = t.parts;
            parts.insert(parts.end(), b.parts.begin(), b.parts.end());
            std::sort(parts.begin(), parts.end());
            return std::size_t(std::unique(parts.begin(), parts.end()) - parts.begin());
        };
        std::vector<std::pair<const Side*, const Side*>> in_stock;
        for (const auto& c : all) {
            // The two sides share one stock. With a single 47 in the bin, 47 over 47 counts 2
            // against 1 and is left out.
            std::vector<std::size_t> used = c.first->parts;
            used.insert(used.end(), c.second->parts.begin(), c.second->parts.end());
            if (std::none_of(used.begin(), used.end(), [&](std::size_t p) {
                    return std::count(used.begin(), used.end(), p) > bin.available(p);
                }))
                in_stock.push_back(c);
        }
        // True when `c` ranks ahead of `best`. Each rule is reached only when the ones before it
        // tie exactly.
        const auto before = [&](const auto& c, const auto& best) {
            const auto [en, ed] = error(*c.first, *c.second);
            const auto [bn, bd] = error(*best.first, *best.second);
            // The fractions are not reduced, so equality too has to be tested across: 1/6 and 2/12
            // are the same error.
            if (en * bd != bn * ed)
                return en * bd < bn * ed;
            // R1 + R2 of each divider over the product of its sides' denominators, so a parallel
            // side adds up exactly.
            const __int128 cs_n = c.first->n * c.second->d + c.second->n * c.first->d, cs_d = c.first->d * c.second->d;
            const __int128 bs_n = best.first->n * best.second->d + best.second->n * best.first->d,
                           bs_d = best.first->d * best.second->d;
            if (cs_n * bs_d != bs_n * cs_d)
                return cs_n * bs_d < bs_n * cs_d;
            // The text settles what is still equal. That matters because std::partial_sort does
            // not keep equal elements in their earlier order.
            const auto cd = distinct(*c.first, *c.second), bd2 = distinct(*best.first, *best.second);
            return cd != bd2 ? cd < bd2 : key_text(*c.first, *c.second) < key_text(*best.first, *best.second);
        };
        // The middle iterator must not pass the end, and callers may ask for more dividers than
        // there are.
        const std::size_t kept = std::min(count, in_stock.size());
        std::partial_sort(in_stock.begin(), in_stock.begin() + std::ptrdiff_t(kept), in_stock.end(), before);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < kept; ++i)
            texts.push_back(key_text(*in_stock[i].first, *in_stock[i].second));
        return texts;
    };
    // These hold pointers into `singles` and `pairs`, which must not grow from here on, as a
    // reallocation would leave them dangling.
    std::vector<std::pair<const Side*, const Side*>> two, three;
    for (const Side& t : singles)
        for (const Side& b : singles)
            two.push_back({&t, &b});
    // The pair is tried as R1 and as R2, since swapping the sides gives another ratio.
    for (const Side& p : pairs)
        for (const Side& s : singles) {
            three.push_back({&p, &s});
            three.push_back({&s, &p});
        }
    // An exact pair ends the list: no three parts then.
    std::vector<std::string> best_two = ranked(two);
    // Looked for among all the pairs, because the ranked texts no longer carry their errors.
    const bool two_exact = std::any_of(two.begin(), two.end(), [&](const auto& c) {
        const Side &t = *c.first, &b = *c.second;
        // Each side is one part, so only the same index on both sides needs two of it; different
        // ones need one each.
        const bool in_stock = t.parts[0] != b.parts[0] || bin.available(t.parts[0]) >= 2;
        if (!in_stock)
            return false;
        // One test serves both measures: the ratio equals wn/wd exactly when its inverse equals
        // wd/wn. Singles have denominator 1, so it drops out.
        if (measure != DividerMeasure::adjust)
            return b.n * wd == wn * (b.n + t.n);
        const auto& [vn, vd, in, id] = regulator;
        // The output formula from above with both sides' denominators at 1, set equal to wn/wd
        // without dividing.
        return (vn * (t.n + b.n) * id + in * b.n * vd * t.n) * wd == wn * vd * t.n * id;
    });
    if (two_exact)
        return {best_two, {}};
    return {best_two, ranked(three)};
}

// The bin must allow at least one two-part divider, or at(0) throws. Having no three-part one is
// normal after an exact pair and becomes an empty string, as in divider_found.
std::pair<std::string, std::string> best_divider_tried(const PartsBin& bin, __int128 wn, __int128 wd,
                                                       DividerMeasure measure = DividerMeasure::ratio)
{
    const Ranked tried = dividers_tried(bin, wn, wd, measure, 1);
    return {tried.first.at(0), tried.second.empty() ? std::string() : tried.second.front()};
}

// Asks the search for the best of each size, with an empty string where it gives none, so the
// result compares directly with best_divider_tried.
std::pair<std::string, std::string> divider_found(const PartsBin& bin, const Fraction& wanted,
                                                  DividerMeasure measure = DividerMeasure::ratio)
{
    const Dividers best = best_dividers(bin, wanted, measure);
    const auto text = [&](const std::optional<Divider>& d) {
        return d ? network_text(d->r1, bin) + "\n" + network_text(d->r2, bin) : std::string();
    };
    return {text(best.two_parts), text(best.three_parts)};
}

TEST(Divider, MatchesTryingEveryDivider)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    // Some ratios are out of reach on purpose: the lowest from these values is 1/201, as 1k + 1k
    // over 10, so 1/1000 asks for the nearest end of the range.
    const std::pair<int, int> ratios[] = {{1, 2}, {1, 3}, {1, 10}, {1, 100}, {1, 1000}, {99, 100}, {3, 7}, {5, 12},
                                          {33, 50}, {1, 7}, {999, 1000}, {2, 3}};
    // Both measures run on the same ratios because they can rank two dividers differently, as the
    // distance between inverses is not the distance between ratios.
    for (DividerMeasure measure : {DividerMeasure::ratio, DividerMeasure::output})
        for (const auto& [n, d] : ratios)
            EXPECT_EQ(divider_found(e6, {BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))}, measure),
                      best_divider_tried(e6, n, d, measure))
                << n << "/" << d << (measure == DividerMeasure::output ? " by output" : "");
}

TEST(Divider, RanksTheFirstFewAsTryingEveryDividerDoes)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    std::vector<Part> parts{{value("10"), {}}, {value("47"), 1}, {value("100"), 2}, {value("220"), 1}, {value("1k"), {}}};
    // A drawer with limited counts beside the unlimited series, so that running out of a part is
    // tried as well.
    const PartsBin drawer = std::get<PartsBin>(stock_bin(parts));
    for (const PartsBin* bin : {&e6, &drawer}) {
        // One search answers every count, measure and ratio for its bin, so something left over
        // from an earlier question would show up as a mismatch.
        DividerSearch search(*bin);
        for (std::size_t count : {3u, 20u})
            for (DividerMeasure measure : {DividerMeasure::ratio, DividerMeasure::output})
                for (const auto& [n, d] : {std::pair{1, 2}, {1, 3}, {5, 12}, {1, 100}, {99, 100}}) {
                    const Dividers found = search.ranked({BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))},
                                                         measure, {int(count)});
                    // The best divider comes apart from the further ones and goes first, which
                    // restores the single ranking dividers_tried returns.
                    const auto texts = [&](const std::optional<Divider>& best, const std::vector<Divider>& more) {
                        std::vector<std::string> all;
                        if (best)
                            all.push_back(network_text(best->r1, *bin) + "\n" + network_text(best->r2, *bin));
                        for (const Divider& divider : more)
                            all.push_back(network_text(divider.r1, *bin) + "\n" + network_text(divider.r2, *bin));
                        return all;
                    };
                    EXPECT_EQ(Ranked(texts(found.two_parts, found.two_more), texts(found.three_parts, found.three_more)),
                              dividers_tried(*bin, n, d, measure, count))
                        << n << "/" << d << " count " << count;
                }
    }
}

TEST(Divider, AnAdjustableRegulatorAsTryingEveryDividerDoes)
{
    // 1.25 V across R1, 50 µA (and none) on through R2, for outputs from just above the reference.
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    DividerSearch search(e6);
    for (const auto& [in, id] : {std::pair<__int128, __int128>{0, 1}, {1, 20000}, {1, 20}})
        for (const auto& [n, d] : {std::pair{5, 1}, {13, 10}, {33, 10}, {12, 1}, {1000, 1}, {101, 80}}) {
            DividerAim aim;
            aim.measure = DividerMeasure::adjust;
            aim.wanted = {BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))};
            aim.reference = value("1.25");
            // Right as it stands only for no current. The other two amps are fractions of one and
            // are replaced below by their decimals, 1/20000 as 0.00005 and 1/20 as 0.05.
            aim.adj_current = Decimal{std::uint64_t(in), 0};
            if (id == 20000)
                aim.adj_current = value("0.00005");
            if (id == 20)
                aim.adj_current = value("0.05");
            const Dividers found = search.ranked(aim, {3});
            const auto texts = [&](const std::optional<Divider>& best, const std::vector<Divider>& more) {
                std::vector<std::string> all;
                if (best)
                    all.push_back(network_text(best->r1, e6) + "\n" + network_text(best->r2, e6));
                for (const Divider& divider : more)
                    all.push_back(network_text(divider.r1, e6) + "\n" + network_text(divider.r2, e6));
                return all;
            };
            // 5/4 is the 1.25 V given to the search, so both sides judge by the same output.
            EXPECT_EQ(Ranked(texts(found.two_parts, found.two_more), texts(found.three_parts, found.three_more)),
                      dividers_tried(e6, n, d, DividerMeasure::adjust, 3, {5, 4, in, id}))
                << n << "/" << d << " V, " << double(in) / double(id) << " A";
        }
}

TEST(Divider, AHeldResistorKeepsItsSideAndTheSearchFindsTheOther)
{
    // 270 Ω is no E6 value: the bin gains one, which the other side may not use.
    std::vector<Part> parts{{value("270"), 1}};
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    parts.insert(parts.end(), e6.parts.begin(), e6.parts.end());
    const PartsBin bin = std::get<PartsBin>(stock_bin(parts));
    // The place of 270 in the bin by rising value, after 10, 15, 22, 33, 47, 68, 100, 150 and 220.
    // The assertion catches a bin put together differently before a wrong part is held.
    const std::size_t held = 9;
    ASSERT_EQ(plain_text(bin.parts[held].ohms), "270");
    // The part is held first as R1, then as R2, with a new aim each time so that only one side is
    // ever held.
    for (bool top : {true, false})
        for (const auto& [n, d] : {std::pair{1, 3}, {5, 12}, {1, 100}, {99, 100}}) {
            DividerAim aim;
            aim.wanted = {BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))};
            (top ? aim.held_r1 : aim.held_r2) = held;
            const Dividers found = DividerSearch(bin).ranked(aim, {3});
            // Every divider tried, best first, keeping those with 270 Ω alone on its side.
            const Ranked all = dividers_tried(bin, n, d, DividerMeasure::ratio, 100000);
            // Filters the full ranking and stops at three, the number asked of the search. The 14
            // values make at most 196 two-part and 5880 three-part dividers, so the 100000 asked
            // for above cuts nothing off.
            const auto kept = [&](const std::vector<std::string>& texts) {
                std::vector<std::string> with;
                for (const std::string& text : texts) {
                    const std::size_t cut = text.find('\n');
                    // The whole side must read 270 Ω; a network that merely contains it, such as
                    // 270 Ω + 10 Ω, does not count as held.
                    if ((top ? text.substr(0, cut) : text.substr(cut + 1)) == "270 Ω" && with.size() < 3)
                        with.push_back(text);
                }
                return with;
            };
            const auto texts = [&](const std::optional<Divider>& best, const std::vector<Divider>& more) {
                std::vector<std::string> texts;
                if (best)
                    texts.push_back(network_text(best->r1, bin) + "\n" + network_text(best->r2, bin));
                for (const Divider& divider : more)
                    texts.push_back(network_text(divider.r1, bin) + "\n" + network_text(divider.r2, bin));
                return texts;
            };
            EXPECT_EQ(texts(found.two_parts, found.two_more), kept(all.first)) << n << "/" << d << " top " << top;
            // An exact pair ends the list, so three parts are compared only when the best pair is
            // not exact.
            if (!found.two_parts->exact) {
                EXPECT_EQ(texts(found.three_parts, found.three_more), kept(all.second)) << n << "/" << d << " top " << top;
            }
        }
}

TEST(Divider, AStopFlagEndsTheSearchWithNoAnswer)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    std::atomic<bool> stop{true};
    DividerAim aim;
    aim.wanted = quotient(value("1"), value("7"));
    // The flag must stop the search both without and with a wanted total. The total set in the
    // second round stays in `aim` for the search after the loop.
    for (bool with_total : {false, true}) {
        if (with_total)
            aim.total_ohms = fraction_of(value("500"));
        // The flag is already up when the search starts, so it must report being stopped and give
        // no divider of either size.
        const Dividers stopped = DividerSearch(e6).ranked(aim, {3, &stop});
        EXPECT_TRUE(stopped.stopped);
        EXPECT_FALSE(stopped.two_parts || stopped.three_parts);
    }
    // With the flag down, passing it must change nothing: the same aim now yields both sizes.
    stop = false;
    const Dividers done = DividerSearch(e6).ranked(aim, {3, &stop});
    EXPECT_FALSE(done.stopped);
    EXPECT_TRUE(done.two_parts && done.three_parts);
}

TEST(Divider, ARegulatorIsJudgedByItsOutputVoltage)
{
    // 0.9 V reference, 12.91 V wanted, E12: by the ratio 47k over 3.3k is
    // nearest (13.72 V, +6.3 %), by the output 15k over 1.2k (12.15 V, -5.9 %).
    const PartsBin e12 = std::get<PartsBin>(series_bin(ESeries::E12, value("1k"), value("1M")));
    const Fraction wanted = quotient(value("0.9"), value("12.91"));
    // The wanted ratio is 0.0697. 47k over 3.3k gives 0.0656 and 15k over 1.2k gives 0.0741, so
    // the first is nearer by 0.0041 to 0.0044. In volts the misses are 0.81 and 0.76, and the
    // order turns round.
    EXPECT_EQ(divider_found(e12, wanted).first, "47 kΩ\n3.3 kΩ");
    const Dividers by_output = best_dividers(e12, wanted, DividerMeasure::output);
    EXPECT_EQ(network_text(by_output.two_parts->r1, e12) + "\n" + network_text(by_output.two_parts->r2, e12),
              "15 kΩ\n1.2 kΩ");
    // The error printed is the output's: 0.9 x 16.2 / 1.2 = 12.15 V.
    EXPECT_NEAR(by_output.two_parts->error_percent, (12.15 - 12.91) / 12.91 * 100, 1e-9);
}

TEST(Divider, OneSearchServesManyRatios)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    DividerSearch search(e6);
    for (const auto& [n, d] : {std::pair{1, 3}, {2, 3}, {1, 100}}) {
        const Fraction wanted{BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))};
        // `kept` comes from the search used again for each ratio, `alone` from a new one, and both
        // must name the same networks.
        const Dividers kept = search.best(wanted, DividerMeasure::output);
        const Dividers alone = best_dividers(e6, wanted, DividerMeasure::output);
        // Three parts are there to read because none of these ratios has an exact pair: no value
        // in the bin is 2 or 99 times another.
        EXPECT_EQ(network_text(kept.three_parts->r1, e6), network_text(alone.three_parts->r1, e6));
        EXPECT_EQ(network_text(kept.three_parts->r2, e6), network_text(alone.three_parts->r2, e6));
    }
}

TEST(Divider, OnATieTheSmallerPairAndTheCounts)
{
    // A half: every two equal parts; the smallest sum wins.
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("1k"), value("100k")));
    // Every value over itself is exact here, so the error cannot choose and the sum does: 1k over
    // 1k has 2k in all, the least this bin allows.
    const Dividers half = best_dividers(e6, quotient(value("1"), value("2")));
    EXPECT_EQ(network_text(half.two_parts->r1, e6) + " / " + network_text(half.two_parts->r2, e6), "1 kΩ / 1 kΩ");
    EXPECT_TRUE(half.two_parts->exact);

    // Counts: one 100 and one 220 only, so no 100 over 100 nor 220 || 220.
    std::vector<Part> parts{{value("10"), {}}, {value("47"), 1}, {value("100"), 1},
                            {value("220"), 1}, {value("330"), 2}, {value("1k"), {}}};
    const PartsBin stock = std::get<PartsBin>(stock_bin(parts));
    // 1/11 is exact twice over, as 100 over 10 and as 1k over 100, so the smaller sum, 110, has to
    // win. 2/3 has no exact pair in this stock and goes on to three parts.
    for (const auto& [n, d] : {std::pair{1, 2}, {1, 3}, {2, 3}, {1, 11}, {7, 10}})
        EXPECT_EQ(divider_found(stock, {BigNatural(std::uint64_t(n)), BigNatural(std::uint64_t(d))}), best_divider_tried(stock, n, d))
            << n << "/" << d;
}

TEST(Divider, WorstCaseRangePutsR2LowAndR1HighForTheLowest)
{
    // The tolerance is a fraction, not a percentage: 0.05 lets each 10k lie between 9500 and
    // 10500, so the ratio runs from 0.475 to 0.525.
    const auto [low, high] = ratio_range(10000, 10000, 0.05);
    EXPECT_DOUBLE_EQ(low, 9500.0 / (10500 + 9500));
    EXPECT_DOUBLE_EQ(high, 10500.0 / (9500 + 10500));
}

TEST(Divider, ReachesFromTheLargestOverTheSmallestWithinTheCounts)
{
    // Builds a bin from the parts and returns its lowest and highest R2 / (R1 + R2), so each case
    // below shows only its stock.
    const auto reach = [](std::vector<Part> parts) { return reachable_ratios(std::get<PartsBin>(stock_bin(parts))); };
    // One of each: two parts only, 100 over 1k and the other way round.
    EXPECT_EQ(reach({{value("100"), 1}, {value("1k"), 1}}), (std::pair{100.0 / 1100, 1000.0 / 1100}));
    // Two 1k: 1k + 1k over 100, or 100 over 1k || 1k.
    EXPECT_EQ(reach({{value("100"), 1}, {value("1k"), 2}}), (std::pair{100.0 / 2100, 2000.0 / 2100}));
    // A single part makes no divider.
    EXPECT_EQ(reach({{value("100"), 1}}), (std::pair{0.0, 0.0}));
}

TEST(Divider, RatioFromTwoVoltagesIsExact)
{
    // Neither 1.1 nor 3.3 has an exact binary form, so dividing doubles could miss a third. As
    // written decimals they are 11 over 33, which is a third exactly.
    const Fraction third = quotient(value("1.1"), value("3.3"));
    EXPECT_EQ(compare(third, {BigNatural(1), BigNatural(3)}), std::strong_ordering::equal);
}

} // namespace
} // namespace vellisk::code
