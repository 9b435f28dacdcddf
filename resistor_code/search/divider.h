// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "resistor_code/numbers/big_natural.h"
#include "resistor_code/search/network.h"
#include "resistor_code/search/pair_tables.h"
#include "resistor_code/search/parts_bin.h"
#include "resistor_code/search/search_limits.h"

namespace vellisk::code {

// A voltage divider: R1 on top, R2 below, the output across R2.
struct Divider {
    Network r1, r2;
    double r1_ohms, r2_ohms;
    double ratio;         // R2 / (R1 + R2), exact then rounded to double
    double error_percent; // of the measure chosen by (DividerMeasure), 0 only when exact
    bool exact;
};

struct Dividers {
    std::optional<Divider> two_parts;   // R1 and R2 single parts
    std::optional<Divider> three_parts; // one side a series or parallel pair; none when two_parts is exact
    // When more than one was asked for: the next best of each size, in order.
    std::vector<Divider> two_more = {}, three_more = {};
};

// What a divider is judged by. `ratio`: R2 / (R1 + R2), against the ratio
// wanted, for a divider from a known input. `output`: (R1 + R2) / R2, which
// is Vout / Vref for a regulator that holds the tap at its reference, against
// 1 / the ratio wanted: the output voltage's own error, which is not the
// ratio's (the two differ in size and sign), so the dividers chosen differ.
enum class DividerMeasure { ratio, output };

// The dividers from the bin nearest the wanted ratio by the measure, exactly:
// the smallest |measure - wanted|, compared as fractions; on a tie the smaller
// R1 + R2, then fewer distinct values, then the text that sorts first
// ("R1 text" then "R2 text"). The wanted ratio lies strictly between 0 and 1.
Dividers best_dividers(const PartsBin& bin, const Fraction& wanted, DividerMeasure measure = DividerMeasure::ratio);

// The same search for many wanted ratios over one bin, its tables of pairs
// built once, at the first search, and kept. The bin must outlive it; one
// search serves one thread at a time.
class DividerSearch {
public:
    explicit DividerSearch(const PartsBin& bin) : bin_(bin) {}
    Dividers best(const Fraction& wanted, DividerMeasure measure = DividerMeasure::ratio);
    // Up to limits.count dividers of each size, best first by the same order,
    // each a divider of its own.
    Dividers ranked(const Fraction& wanted, DividerMeasure measure, const SearchLimits& limits);

private:
    const PartsBin& bin_;
    std::optional<PairTables> tables_;
};

// The lowest and highest ratio R2 / (R1 + R2) any divider of two or three
// parts from the bin can have: the largest R1 over the smallest R2, and the
// other way round. Both 0 when the bin cannot make a divider.
std::pair<double, double> reachable_ratios(const PartsBin& bin);

// top / bottom exactly; bottom above 0.
Fraction quotient(Decimal top, Decimal bottom);

// The lowest and highest ratio with each resistor off by up to `tolerance`
// (a fraction, 0.05 for 5 %): R2 low with R1 high gives the lowest.
std::pair<double, double> ratio_range(double r1, double r2, double tolerance);

} // namespace vellisk::code
