// SPDX-License-Identifier: GPL-3.0-or-later
// The network search against trying every network of every shape, on small bins.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/combine.h"
#include "support/written_value.h"

namespace vellisk::code {
namespace {

// Resistances as exact fractions of whole ohms: every test bin holds whole
// values, so four parts stay far inside 128 bits, apart from the search's own
// arithmetic.
struct Ratio {
    __int128 num, den;
};

struct Built {
    Network network; // made only when needed: most networks lose at once
    Ratio ohms;
    std::array<int, 16> used{};
    std::function<Network()> make;
};

using Join = Network::Join;

std::vector<Built> all_of(const PartsBin& bin, const std::vector<std::vector<Built>>& smaller, int n,
                          const std::function<void(Built&&)>& take)
{
    std::vector<Built> kept;
    if (n == 1) {
        for (std::size_t i = 0; i < bin.parts.size(); ++i) {
            Built b{single(bin, i), {__int128(bin.parts[i].ohms.significand), 1}, {}, {}};
            for (int e = 0; e < bin.parts[i].ohms.exponent; ++e)
                b.ohms.num *= 10;
            b.used[i] = 1;
            take(std::move(b));
        }
        return kept;
    }
    // Every split into two smaller networks, joined either way, covers every shape.
    for (int i = 1; i < n; ++i)
        for (const Built& x : smaller[std::size_t(i)])
            for (const Built& y : smaller[std::size_t(n - i)])
                for (Join join : {Join::series, Join::parallel}) {
                    const __int128 cross = x.ohms.num * y.ohms.den + y.ohms.num * x.ohms.den;
                    Built b{{}, join == Join::series ? Ratio{cross, x.ohms.den * y.ohms.den}
                                                     : Ratio{x.ohms.num * y.ohms.num, cross},
                            {}, [&x, &y, join] { return joined(join, x.network, y.network); }};
                    for (std::size_t k = 0; k < b.used.size(); ++k)
                        b.used[k] = x.used[k] + y.used[k];
                    take(std::move(b));
                }
    return kept;
}

// The first `count` networks of each size by the rules, trying every
// network: error, then distinct values, then text; each network once,
// however many ways it is put together.
std::vector<std::vector<std::string>> ranked_by_brute_force(const PartsBin& bin, __int128 target, int max_parts,
                                                            std::size_t count)
{
    std::vector<std::vector<Built>> nets(std::size_t(max_parts) + 1);
    std::vector<std::vector<std::string>> ranked;
    const auto error = [&](const Ratio& r) {
        const __int128 d = r.num - target * r.den;
        return Ratio{d < 0 ? -d : d, r.den};
    };
    for (int n = 1; n <= max_parts; ++n) {
        struct Kept {
            Ratio error;
            std::size_t distinct;
            std::string text;
        };
        std::vector<Kept> kept; // best first
        const auto take = [&](Built&& b) {
            for (std::size_t k = 0; k < bin.parts.size(); ++k)
                if (b.used[k] > bin.available(k))
                    return;
            const auto made = [&] {
                if (b.make) {
                    b.network = b.make();
                    b.make = nullptr;
                }
            };
            const Ratio e = error(b.ohms);
            const auto farther = [&](const Ratio& x, const Ratio& y) { return x.num * y.den > y.num * x.den; };
            if (n < max_parts) {
                made();
                nets[std::size_t(n)].push_back(b);
            }
            if (kept.size() == count && farther(e, kept.back().error))
                return;
            made();
            Kept k{e, distinct_values(b.network), network_text(b.network, bin)};
            if (std::any_of(kept.begin(), kept.end(), [&](const Kept& x) { return x.text == k.text; }))
                return;
            const auto before = [&](const Kept& x, const Kept& y) {
                if (farther(x.error, y.error) || farther(y.error, x.error))
                    return farther(y.error, x.error);
                return x.distinct != y.distinct ? x.distinct < y.distinct : x.text < y.text;
            };
            kept.insert(std::upper_bound(kept.begin(), kept.end(), k, before), std::move(k));
            if (kept.size() > count)
                kept.pop_back();
        };
        all_of(bin, nets, n, take);
        std::vector<std::string> texts;
        for (const Kept& k : kept)
            texts.push_back(k.text);
        ranked.push_back(std::move(texts));
        if (!kept.empty() && kept.front().error.num == 0)
            break;
    }
    return ranked;
}

// The best by the rules, trying every network.
std::vector<std::optional<std::string>> brute_force(const PartsBin& bin, __int128 target, int max_parts)
{
    std::vector<std::optional<std::string>> best;
    for (const auto& texts : ranked_by_brute_force(bin, target, max_parts, 1))
        best.push_back(texts.empty() ? std::nullopt : std::optional(texts.front()));
    return best;
}

std::vector<std::optional<std::string>> texts_of(const PartsBin& bin, const std::vector<std::optional<BestNetwork>>& found)
{
    std::vector<std::optional<std::string>> texts;
    for (const auto& best : found)
        texts.push_back(best ? std::optional(network_text(best->network, bin)) : std::nullopt);
    return texts;
}

std::vector<std::optional<std::string>> searched(const PartsBin& bin, Decimal target, int max_parts)
{
    return texts_of(bin, best_networks(bin, target, max_parts));
}

PartsBin stock(std::vector<std::pair<const char*, std::optional<int>>> lines)
{
    std::vector<Part> parts;
    for (const auto& [ohms, count] : lines)
        parts.push_back({value(ohms), count});
    return std::get<PartsBin>(stock_bin(parts));
}

// Whole-ohm targets spread over and beyond the bins' range.
constexpr int targets[] = {1, 7, 12, 19, 25, 31, 40, 55, 63, 77, 99, 123, 160, 222, 250, 333, 410, 555, 777, 999, 1234, 5000};

TEST(Combine, MatchesTryingEveryNetworkOfEveryShape)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    ASSERT_EQ(e6.parts.size(), 13u);
    for (int target : targets)
        EXPECT_EQ(searched(e6, Decimal{std::uint64_t(target), 0}, 4), brute_force(e6, target, 4)) << target;
}

TEST(Combine, OneSearchServesManyTargetsAsSeparateSearchesWould)
{
    // As a batch uses it: the tables kept from one target must not colour the
    // next, whichever part counts come first (1 part needs no pairs).
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    NetworkSearch search(e6);
    int max_parts = 1;
    for (int target : targets) {
        EXPECT_EQ(texts_of(e6, search.best(Decimal{std::uint64_t(target), 0}, max_parts)),
                  brute_force(e6, target, max_parts))
            << target << " with " << max_parts;
        max_parts = max_parts % max_network_parts + 1;
    }
}

TEST(Combine, RanksTheFirstFewAsTryingEveryNetworkDoes)
{
    // Each network once: b + a is a + b, and (a || b) + c is c + (b || a).
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    const PartsBin drawer = stock({{"10", std::nullopt}, {"47", 1}, {"100", 2}, {"220", 1}, {"1k", std::nullopt}});
    NetworkSearch e6_search(e6), drawer_search(drawer);
    for (std::size_t count : {2u, 7u, 20u})
        for (int target : {1, 19, 55, 123, 333, 999, 5000}) {
            for (auto [bin, search] : {std::pair{&e6, &e6_search}, std::pair{&drawer, &drawer_search}}) {
                std::vector<std::vector<std::string>> found;
                for (const auto& networks : search->ranked(Decimal{std::uint64_t(target), 0}, 4, {int(count)})) {
                    found.emplace_back();
                    for (const BestNetwork& network : networks)
                        found.back().push_back(network_text(network.network, *bin));
                }
                EXPECT_EQ(found, ranked_by_brute_force(*bin, target, 4, count)) << target << ", " << count;
            }
        }
}

TEST(Combine, AStopFlagEndsTheSearchWithNoAnswer)
{
    const PartsBin e6 = std::get<PartsBin>(series_bin(ESeries::E6, value("10"), value("1k")));
    std::atomic<bool> stop{true};
    NetworkSearch search(e6);
    EXPECT_TRUE(search.ranked(Decimal{123, 0}, 4, {1, &stop}).empty());
    // Not stopped, the same search answers as ever, its tables whole.
    stop = false;
    EXPECT_EQ(texts_of(e6, search.best(Decimal{123, 0}, 4)), brute_force(e6, 123, 4));
    EXPECT_EQ(search.ranked(Decimal{123, 0}, 4, {1, &stop}).size(), best_networks(e6, Decimal{123, 0}, 4).size());
}

TEST(Combine, KeepsToTheCountsInStock)
{
    // Two 100s, one 220, a single 47 and 330, and as many 10s and 1k as wanted.
    const PartsBin bin = stock({{"10", std::nullopt}, {"47", 1}, {"100", 2}, {"220", 1}, {"330", 1}, {"1k", std::nullopt}});
    for (int target : targets)
        EXPECT_EQ(searched(bin, Decimal{std::uint64_t(target), 0}, 4), brute_force(bin, target, 4)) << target;
    // Three 100s would make 300 exactly; two are all there are.
    EXPECT_EQ(searched(bin, Decimal{300, 0}, 3).at(2), "1 kΩ || (330 Ω + 100 Ω)");
}

TEST(Combine, ABinWithTooFewPartsLeavesTheLongerCountsEmpty)
{
    const PartsBin bin = stock({{"100", 1}, {"220", 1}});
    const auto best = searched(bin, Decimal{250, 0}, 4);
    ASSERT_EQ(best.size(), 4u);
    EXPECT_EQ(best[1], "220 Ω + 100 Ω");
    EXPECT_EQ(best[2], std::nullopt);
    EXPECT_EQ(best[3], std::nullopt);
}

TEST(Combine, OnATieFewerDistinctValuesThenTheFirstText)
{
    // 15 + 5 and 40 || 40 are both 20: one value beats two, though its text sorts later.
    EXPECT_EQ(searched(stock({{"5", {}}, {"15", {}}, {"40", {}}}), Decimal{2, 1}, 2).at(1), "40 Ω || 40 Ω");
    // 10 + 10 and 40 || 40: one value each, so the text that sorts first.
    EXPECT_EQ(searched(stock({{"10", {}}, {"40", {}}}), Decimal{2, 1}, 2).at(1), "10 Ω + 10 Ω");
}

TEST(Combine, StopsAtTheFirstExactCountAndLeavesOutExcludedValues)
{
    PartsBin e24 = std::get<PartsBin>(series_bin(ESeries::E24, value("1"), value("10M")));
    const auto exact = best_networks(e24, value("4k7"), 4);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_TRUE(exact[0]->exact);
    EXPECT_EQ(exact[0]->error_percent, 0);

    e24 = std::get<PartsBin>(without(e24, value("4k7")));
    const auto rest = searched(e24, value("4k7"), 2);
    // 4.3k and 5.1k are as near: the text that sorts first.
    EXPECT_EQ(rest, (std::vector<std::optional<std::string>>{"4.3 kΩ", "2.7 kΩ + 2 kΩ"}));
    EXPECT_TRUE(std::holds_alternative<BadValue>(without(e24, value("4k7"))));
}

TEST(Combine, TellsTheErrorOfTheExactResistance)
{
    const PartsBin e24 = std::get<PartsBin>(series_bin(ESeries::E24, value("1"), value("10M")));
    const auto best = best_networks(e24, value("1234"), 2);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(network_text(best[1]->network, e24), "24 kΩ || 1.3 kΩ");
    const double ohms = 24000.0 * 1300 / 25300;
    EXPECT_DOUBLE_EQ(best[1]->ohms, ohms);
    EXPECT_NEAR(best[1]->error_percent, (ohms - 1234) / 1234 * 100, 1e-12);
    EXPECT_FALSE(best[1]->exact);
}

TEST(Combine, ComparesExactlyWhereDoublesCannotTell)
{
    // 1 + 1e-18 and 1 round to the same double; the stock's 19-digit value is nearer.
    const PartsBin bin = stock({{"1", {}}, {"1.000000000000000001", {}}, {"3", {}}});
    const auto best = best_networks(bin, value("1.000000000000000002"), 1);
    EXPECT_EQ(network_text(best[0]->network, bin), "1.000000000000000001 Ω");
}

TEST(Combine, ReachesFromAllSmallestInParallelToAllLargestInSeries)
{
    const auto [low, high] = reachable_ohms(stock({{"10", 1}, {"20", {}}, {"100", 2}}), 4);
    EXPECT_DOUBLE_EQ(low, 1 / (1 / 10.0 + 3 / 20.0));
    EXPECT_DOUBLE_EQ(high, 100 + 100 + 20 + 20);
}

} // namespace
} // namespace vellisk::code
