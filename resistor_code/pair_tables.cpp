// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/pair_tables.h"

namespace vellisk::code {

// Lists the resistance of each part and, on request, of each pair in series and in parallel,
// sorted by ohms. Entries hold rounded doubles and two part indices, from which pair_network()
// builds the network.
PairTables pair_tables(const PartsBin& bin, bool with_pairs)
{
    PairTables tables;
    for (const Part& part : bin.parts)
        tables.singles.push_back(to_double(part.ohms));
    if (!with_pairs)
        return tables;
    const std::size_t n = tables.singles.size();
    // Starting b at a gives each pair once: three parts make at most 6.
    tables.series.reserve(n * (n + 1) / 2);
    tables.parallel.reserve(n * (n + 1) / 2);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a; b < n; ++b) {
            // A part can pair with itself only if the bin has two of it.
            if (a == b && bin.available(a) < 2)
                continue;
            const double x = tables.singles[a], y = tables.singles[b];
            tables.series.push_back({x + y, std::uint16_t(a), std::uint16_t(b)});
            tables.parallel.push_back({x * y / (x + y), std::uint16_t(a), std::uint16_t(b)});
        }
    const auto by_ohms = [](const PairEntry& p, const PairEntry& q) { return p.ohms < q.ohms; };
    std::sort(tables.series.begin(), tables.series.end(), by_ohms);
    std::sort(tables.parallel.begin(), tables.parallel.end(), by_ohms);
    return tables;
}

Network pair_network(const PartsBin& bin, Network::Join join, const PairEntry& entry)
{
    return joined(join, single(bin, entry.a), single(bin, entry.b));
}

} // namespace vellisk::code
