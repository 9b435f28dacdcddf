// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/pair_tables.h"

#include <bit>

namespace vellisk::code {

// Positive doubles order as their bits do. One counting pass on the exponent
// and the top mantissa bits leaves small buckets to sort: a few times faster
// than sorting the whole table, which is most of a search's time otherwise.
void PairTable::sort()
{
    const auto by_ohms = [&](std::uint32_t p, std::uint32_t q) { return ohms_of(p) < ohms_of(q); };
    const auto key = [&](std::uint32_t pair) { return std::bit_cast<std::uint64_t>(ohms_of(pair)) >> 40; };
    if (pairs_.size() < 4096) {
        std::sort(pairs_.begin(), pairs_.end(), by_ohms);
        return;
    }
    std::uint64_t low = UINT64_MAX, high = 0;
    for (std::uint32_t pair : pairs_) {
        low = std::min(low, key(pair));
        high = std::max(high, key(pair));
    }
    if (high - low > (1u << 20)) {
        std::sort(pairs_.begin(), pairs_.end(), by_ohms);
        return;
    }
    std::vector<std::uint32_t> starts(high - low + 2, 0);
    for (std::uint32_t pair : pairs_)
        ++starts[key(pair) - low + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    decltype(pairs_) sorted(pairs_.size());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::uint32_t pair : pairs_)
        sorted[next[key(pair) - low]++] = pair;
    pairs_ = decltype(pairs_)(); // freed before the buckets are sorted: the peak is two tables, not three
    // Each bucket with its values worked out once.
    std::vector<std::pair<double, std::uint32_t>> bucket;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        if (starts[i + 1] - starts[i] < 2)
            continue;
        bucket.clear();
        for (std::uint32_t k = starts[i]; k < starts[i + 1]; ++k)
            bucket.push_back({ohms_of(sorted[k]), sorted[k]});
        std::sort(bucket.begin(), bucket.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (std::size_t k = 0; k < bucket.size(); ++k)
            sorted[starts[i] + k] = bucket[k].second;
    }
    pairs_.swap(sorted);
}

PairTables pair_tables(const PartsBin& bin, bool with_pairs)
{
    PairTables tables;
    for (const Part& part : bin.parts)
        tables.singles.push_back(to_double(part.ohms));
    // Made once the singles are in place: they point into them.
    tables.series = PairTable(Network::Join::series, tables.singles);
    tables.parallel = PairTable(Network::Join::parallel, tables.singles);
    if (!with_pairs)
        return tables;
    const auto take = [&](std::size_t a, std::size_t b) { return a != b || bin.available(a) >= 2; };
    tables.series.fill(tables.singles.size(), take);
    tables.parallel.fill(tables.singles.size(), take);
    return tables;
}

} // namespace vellisk::code
