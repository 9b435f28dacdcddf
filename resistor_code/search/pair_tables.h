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

// One network of two parts: its resistance and the bin's indices of its parts, a <= b.
struct PairEntry {
    double ohms;
    std::uint16_t a, b;
};

// Every network of two parts from a bin joined one way, sorted ascending by
// resistance in double precision: the searches find the operand they need in
// it by binary search instead of trying every one. An entry holds only its
// two parts' indices, 4 bytes where a stored resistance would take 16; the
// resistance is worked out from the singles when an entry is looked at,
// always by the same joined_ohms, so that the order holds. Fewer bytes to
// read, and the singles stay in the nearest cache, make the lookups as fast
// as reading a stored value while the tables take a quarter of the memory.
class PairTable {
public:
    PairTable(Network::Join join, const std::vector<double>& singles) : join_(join), singles_(singles.data()) {}
    PairTable(const PairTable&) = delete; // it points into its PairTables' singles
    PairTable& operator=(const PairTable&) = delete;
    PairTable(PairTable&&) = default;
    PairTable& operator=(PairTable&&) = default;

    std::size_t size() const { return pairs_.size(); }
    double ohms(std::size_t k) const { return ohms_of(pairs_[k]); }
    PairEntry operator[](std::size_t k) const
    {
        const std::uint32_t pair = pairs_[k];
        return {ohms_of(pair), std::uint16_t(pair >> 16), std::uint16_t(pair & 0xFFFF)};
    }

    // Every pair a <= b that `take(a, b)` allows, sorted.
    template <class Take>
    void fill(std::size_t count, Take take);

private:
    double ohms_of(std::uint32_t pair) const
    {
        return joined_ohms(join_, singles_[pair >> 16], singles_[pair & 0xFFFF]);
    }
    void sort();

    Network::Join join_;
    const double* singles_;
    std::vector<std::uint32_t, LargeAllocator<std::uint32_t>> pairs_;
};

template <class Take>
void PairTable::fill(std::size_t count, Take take)
{
    pairs_.reserve(count * (count + 1) / 2);
    for (std::size_t a = 0; a < count; ++a)
        for (std::size_t b = a; b < count; ++b)
            if (take(a, b))
                pairs_.push_back(std::uint32_t(a) << 16 | std::uint32_t(b));
    sort();
}

// The singles, and the pairs in series and in parallel. Not copied: the
// tables point into the singles, whose storage a move keeps.
struct PairTables {
    std::vector<double> singles; // the bin's values, ascending
    PairTable series{Network::Join::series, singles};
    PairTable parallel{Network::Join::parallel, singles};

    PairTables() = default;
    PairTables(const PairTables&) = delete;
    PairTables& operator=(const PairTables&) = delete;
    PairTables(PairTables&&) = default;
    PairTables& operator=(PairTables&&) = default;
};

// The pairs only when with_pairs; a value used twice only when two are in stock.
PairTables pair_tables(const PartsBin& bin, bool with_pairs);

// The first index whose value is not below `wanted`, searched between low and
// high (the whole table unless given), where the answer is known to lie.
inline std::size_t first_not_below(const PairTable& table, double wanted, std::size_t low = 0,
                                   std::size_t high = std::size_t(-1))
{
    high = std::min(high, table.size());
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (table.ohms(middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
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
