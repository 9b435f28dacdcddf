// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "resistor_code/search/network.h"
#include "resistor_code/search/pair_tables.h"
#include "resistor_code/search/parts_bin.h"
#include "resistor_code/search/search_limits.h"

namespace vellisk::code {

struct BestNetwork {
    Network network;
    double ohms;          // the exact resistance, rounded to double
    double error_percent; // (ohms - target) / target x 100, 0 only when exact
    bool exact;
};

// For each part count n from 1 to max_parts (at most max_network_parts): the
// series-parallel network of exactly n parts from the bin, within its counts,
// whose resistance is nearest to the target. Nearest is exact: the smallest
// |R - target| over every such network, compared as fractions. On a tie, the
// network with fewer distinct values, then the one whose text sorts first.
// The list ends at the first exact count; an entry is empty when the bin
// holds fewer than n parts. The target must be above 0.
std::vector<std::optional<BestNetwork>> best_networks(const PartsBin& bin, Decimal target, int max_parts);

// The same search for many targets over one bin: the tables of pairs are
// built at the first target that needs them and kept for the next, which a
// batch of targets would otherwise pay for at every line. The bin must
// outlive the search. One search serves one thread at a time; searches of
// their own may run at once.
class NetworkSearch {
public:
    explicit NetworkSearch(const PartsBin& bin) : bin_(bin) {}
    // As best_networks.
    std::vector<std::optional<BestNetwork>> best(Decimal target, int max_parts);
    // For each part count, up to limits.count networks, best first by the same
    // order, each a network of its own (the same parts in another order are
    // one network); empty when the bin holds fewer parts. The list ends at the
    // first count whose best is exact. A search stopped through limits.stop
    // returns an empty list (a finished one holds at least one part count).
    std::vector<std::vector<BestNetwork>> ranked(Decimal target, int max_parts, const SearchLimits& limits);

private:
    const PartsBin& bin_;
    std::optional<PairTables> singles_, pairs_;
};

// The lowest and highest resistance any network of up to max_parts parts from
// the bin can have: all of the smallest in parallel, all of the largest in series.
std::pair<double, double> reachable_ohms(const PartsBin& bin, int max_parts);

} // namespace vellisk::code
