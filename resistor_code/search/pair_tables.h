// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "resistor_code/search/large_allocator.h"
#include "resistor_code/search/network.h"
#include "resistor_code/search/parts_bin.h"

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

// The first index whose value is not below `wanted`.
inline std::size_t first_not_below(const PairTable& table, double wanted)
{
    return std::size_t(std::lower_bound(table.begin(), table.end(), wanted,
                                        [](const PairEntry& e, double w) { return e.ohms < w; })
                       - table.begin());
}

// What became of an entry offered to a search: too far to win, not taken
// (another order of parts met elsewhere, or more than the stock holds), or
// taken; and the value it gave.
enum class Offered { hopeless, passed, taken };
struct Offer {
    Offered outcome;
    double value;
};

// True when `value` lies, beyond any rounding, farther from target than
// `nearer` on the same side: what comes after it in that direction is no closer.
inline bool clearly_farther(double nearer, double value, double target)
{
    const double rounding = 1e-14 * std::max(std::fabs(nearer), std::fabs(value));
    const double side = 1e-14 * std::fabs(target);
    return (nearer < target - side && value < nearer - rounding) || (nearer > target + side && value > nearer + rounding);
}

// Visits the entries around index `at` outwards in both directions. The
// values must move one way along the table, so that each direction ends at
// the first hopeless entry, or once an entry is clearly farther than the
// count-th one taken in that direction: those taken are each a network of
// their own, nearer, so from there on none can be among the first `count`,
// nor tie with the last of them.
template <class Visit>
void visit_around(std::size_t size, std::size_t at, double target, std::size_t count, Visit visit)
{
    struct Direction {
        std::size_t taken = 0;
        double last = 0; // the count-th taken, once there are that many
    };
    const auto go_on = [&](const Offer& offer, Direction& way) {
        if (offer.outcome == Offered::hopeless || (way.taken >= count && clearly_farther(way.last, offer.value, target)))
            return false;
        if (offer.outcome == Offered::taken && way.taken < count) {
            ++way.taken;
            way.last = offer.value;
        }
        return true;
    };
    Direction below, above;
    for (std::size_t k = at; k-- > 0;)
        if (!go_on(visit(k), below))
            break;
    for (std::size_t k = at; k < size; ++k)
        if (!go_on(visit(k), above))
            break;
}

} // namespace vellisk::code
