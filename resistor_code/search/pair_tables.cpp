// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/pair_tables.h"

#include <bit>
#include <cstring>

namespace vellisk::code {

namespace {

// Positive doubles order as their bits do. One counting pass on the exponent
// and the top mantissa bits leaves small buckets to sort: a few times faster
// than sorting the whole table, which is most of a search's time otherwise.
void sort_by_ohms(PairTable& table)
{
    const auto by_ohms = [](const PairEntry& p, const PairEntry& q) { return p.ohms < q.ohms; };
    const auto key = [](double ohms) { return std::bit_cast<std::uint64_t>(ohms) >> 40; };
    if (table.size() < 4096) {
        std::sort(table.begin(), table.end(), by_ohms);
        return;
    }
    std::uint64_t low = UINT64_MAX, high = 0;
    for (const PairEntry& entry : table) {
        low = std::min(low, key(entry.ohms));
        high = std::max(high, key(entry.ohms));
    }
    if (high - low > (1u << 20)) {
        std::sort(table.begin(), table.end(), by_ohms);
        return;
    }
    std::vector<std::uint32_t> starts(high - low + 2, 0);
    for (const PairEntry& entry : table)
        ++starts[key(entry.ohms) - low + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    PairTable sorted(table.size());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (const PairEntry& entry : table)
        sorted[next[key(entry.ohms) - low]++] = entry;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        std::sort(sorted.begin() + starts[i], sorted.begin() + starts[i + 1], by_ohms);
    table.swap(sorted);
}

} // namespace

PairTables pair_tables(const PartsBin& bin, bool with_pairs)
{
    PairTables tables;
    for (const Part& part : bin.parts)
        tables.singles.push_back(to_double(part.ohms));
    if (!with_pairs)
        return tables;
    const std::size_t n = tables.singles.size();
    tables.series.reserve(n * (n + 1) / 2);
    tables.parallel.reserve(n * (n + 1) / 2);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a; b < n; ++b) {
            if (a == b && bin.available(a) < 2)
                continue;
            const double x = tables.singles[a], y = tables.singles[b];
            tables.series.push_back({joined_ohms(Network::Join::series, x, y), std::uint16_t(a), std::uint16_t(b)});
            tables.parallel.push_back({joined_ohms(Network::Join::parallel, x, y), std::uint16_t(a), std::uint16_t(b)});
        }
    sort_by_ohms(tables.series);
    sort_by_ohms(tables.parallel);
    return tables;
}

} // namespace vellisk::code
