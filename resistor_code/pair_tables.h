// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "resistor_code/large_allocator.h"
#include "resistor_code/network.h"
#include "resistor_code/parts_bin.h"

namespace vellisk::code {

// Every network of two parts from a bin, as double-precision resistances
// sorted ascending: the searches find the operand they need in these by
// binary search instead of trying every one.
struct PairEntry {
    double ohms;
    std::uint16_t a, b; // indices into the bin, a <= b
};

using PairTable = std::vector<PairEntry, LargeAllocator<PairEntry>>;

struct PairTables {
    std::vector<double> singles; // the bin's values, ascending
    PairTable series;
    PairTable parallel;
};

// The pairs only when with_pairs; a value used twice only when two are in stock.
PairTables pair_tables(const PartsBin& bin, bool with_pairs);

Network pair_network(const PartsBin& bin, Network::Join join, const PairEntry& entry);

// The first index whose value is not below `wanted`.
inline std::size_t first_not_below(const PairTable& table, double wanted)
{
    return std::size_t(std::lower_bound(table.begin(), table.end(), wanted,
                                        [](const PairEntry& e, double w) { return e.ohms < w; })
                       - table.begin());
}

// The operand x that makes a || x equal to `total`: infinite when no x can
// (a is not above total), negative when total is.
inline double parallel_partner(double total, double a) { return a <= total ? HUGE_VAL : a * total / (a - total); }

// Visits the entries around index `at` outwards in both directions, each
// direction until `visit` says an entry is past hope; the values must move
// the result one way along the table so that the first hopeless one ends a side.
template <class Visit>
void visit_around(std::size_t size, std::size_t at, Visit visit)
{
    for (std::size_t k = at; k-- > 0;)
        if (!visit(k))
            break;
    for (std::size_t k = at; k < size; ++k)
        if (!visit(k))
            break;
}

} // namespace vellisk::code
