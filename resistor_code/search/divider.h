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
    std::optional<Divider> two_parts = std::nullopt; // R1 and R2 single parts
    // One side a series or parallel pair; none when two_parts is exact.
    std::optional<Divider> three_parts = std::nullopt;
    // When more than one was asked for: the next best of each size, in order.
    std::vector<Divider> two_more = {}, three_more = {};
    // Stopped through SearchLimits::stop: then nothing else is set.
    bool stopped = false;
};

// What a divider is judged by.
// `ratio`: R2 / (R1 + R2), against the ratio wanted, for a divider from a
// known input.
// `output`: (R1 + R2) / R2, which is Vout / Vref for a regulator that holds
// the tap at its reference (R1 from its output to its feedback pin), against
// 1 / the ratio wanted: the output voltage's own error, which is not the
// ratio's (the two differ in size and sign), so the dividers chosen differ.
// `adjust`: Vref (1 + R2 / R1) + Iadj R2, the output of a three-terminal
// adjustable regulator, whose reference lies across R1 (from the output to
// the adjust pin) and whose adjust pin's current flows on through R2.
enum class DividerMeasure { ratio, output, adjust };

// What a divider search is asked.
struct DividerAim {
    DividerMeasure measure = DividerMeasure::ratio;
    // ratio and output: the ratio R2 / (R1 + R2) wanted, strictly between 0
    // and 1 (for output, Vref / Vout); adjust: the output wanted in volts,
    // above the reference.
    Fraction wanted;
    Decimal reference{};   // adjust: Vref in volts
    Decimal adj_current{}; // adjust: the adjust pin's current in amps, 0 to leave it out
    // A resistor the user already has: that side is this part of the bin
    // alone, and the search finds the other (a part, or a pair of them).
    std::optional<std::size_t> held_r1 = std::nullopt, held_r2 = std::nullopt;
    // A second aim, at most one: R1 + R2 near a total in ohms, or (adjust
    // only) the current through R1, Vref / R1, near a current in amps.
    std::optional<Fraction> total_ohms = std::nullopt, r1_amps = std::nullopt;
};

// The output of a three-terminal adjustable regulator: Vref (1 + R2 / R1) + Iadj R2.
inline double adjusted_output(double reference, double adj_current, double r1, double r2)
{
    return reference * (1 + r2 / r1) + adj_current * r2;
}

// The dividers from the bin nearest the wanted ratio by the measure, exactly:
// the smallest |measure - wanted|, compared as fractions; on a tie the smaller
// R1 + R2, then fewer distinct values, then the text that sorts first
// ("R1 text" then "R2 text"). The wanted ratio lies strictly between 0 and 1.
Dividers best_dividers(const PartsBin& bin, const Fraction& wanted, DividerMeasure measure = DividerMeasure::ratio);

// The same search for many questions over one bin, its tables of pairs
// built once, at the first search, and kept. The bin must outlive it; one
// search serves one thread at a time; searches of their own may run at once.
class DividerSearch {
public:
    explicit DividerSearch(const PartsBin& bin) : bin_(bin) {}
    Dividers best(const Fraction& wanted, DividerMeasure measure = DividerMeasure::ratio);
    // Up to limits.count dividers of each size, best first by the same order,
    // each a divider of its own.
    Dividers ranked(const Fraction& wanted, DividerMeasure measure, const SearchLimits& limits);
    // The same; or, when the aim has a second count (a total or a current),
    // the trade-off front of each size: the dividers that no other divider
    // matches or beats on both the measure's error and the distance from the
    // second aim (at least as near on both and nearer on one), from the
    // smallest error of the measure, the first limits.count of them. Two alike
    // on both are one entry: fewer distinct values, then the text that sorts
    // first. Three parts are left out only when a pair is exact on both.
    Dividers ranked(const DividerAim& aim, const SearchLimits& limits);

private:
    const PartsBin& bin_;
    std::optional<PairTables> tables_;
};

// The lowest and highest ratio R2 / (R1 + R2) any divider of two or three
// parts from the bin can have: the largest R1 over the smallest R2, and the
// other way round; with one side held at a part, the other side's extremes.
// Both 0 when the bin cannot make a divider.
std::pair<double, double> reachable_ratios(const PartsBin& bin, std::optional<std::size_t> held_r1 = std::nullopt,
                                           std::optional<std::size_t> held_r2 = std::nullopt);
// The same for an adjustable regulator's output.
std::pair<double, double> reachable_outputs(const PartsBin& bin, double reference, double adj_current,
                                            std::optional<std::size_t> held_r1 = std::nullopt,
                                            std::optional<std::size_t> held_r2 = std::nullopt);

// top / bottom exactly; bottom above 0.
Fraction quotient(Decimal top, Decimal bottom);
// The value exactly, as a fraction.
Fraction fraction_of(Decimal value);

// The lowest and highest ratio with each resistor off by up to `tolerance`
// (a fraction, 0.05 for 5 %): R2 low with R1 high gives the lowest.
std::pair<double, double> ratio_range(double r1, double r2, double tolerance);

} // namespace vellisk::code
