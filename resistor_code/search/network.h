// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "resistor_code/numbers/big_natural.h"
#include "resistor_code/search/parts_bin.h"

namespace vellisk::code {

// A series-parallel network of parts from a bin. Joins of the same kind are
// flattened (a + b + c is one series of three) and operands keep one order
// (single parts first, largest first; then joined ones, largest first), so
// one network has one form and one text.
struct Network {
    enum class Join { none, series, parallel };
    Join join = Join::none;
    std::size_t part = 0; // index into the bin, for a single part
    std::vector<Network> operands;
    double ohms = 0;      // to double precision, for ordering

    friend bool operator==(const Network& a, const Network& b)
    {
        return a.join == b.join && a.part == b.part && a.operands == b.operands;
    }
};

// The resistance of a and b joined in series (a + b) or in parallel
// (ab / (a + b)): in double precision, which the searches screen with, and
// exactly, which they compare with. Written once here for both, so that the
// screen and the exact comparison cannot come to differ.
inline double joined_ohms(Network::Join join, double a, double b)
{
    return join == Network::Join::series ? a + b : a * b / (a + b);
}
Fraction joined_ohms(Network::Join join, const Fraction& a, const Fraction& b);

// The operand x that makes a || x equal to `total`: infinite when no x can
// (a is not above total), negative when total is.
inline double parallel_partner(double total, double a) { return a <= total ? HUGE_VAL : a * total / (a - total); }

Network single(const PartsBin& bin, std::size_t part);
Network joined(Network::Join join, Network a, Network b);

std::size_t distinct_values(const Network& network);

// "1.2 kΩ + 33 Ω", "1 kΩ || (4.7 kΩ + 2.2 kΩ)": the operands in the
// network's own order.
std::string network_text(const Network& network, const PartsBin& bin);
// The same from each part's text made once.
std::vector<std::string> part_texts(const PartsBin& bin);
std::string network_text(const Network& network, const std::vector<std::string>& part_texts);

// The lowest exponent among the bin's values, and 0 at most: in units of
// 10^that ohms, every part's value is a whole number (BigNatural::scaled).
int lowest_exponent(const PartsBin& bin);

// Resistance rounded to 6 significant digits, as ohms_text writes it: "1.233 kΩ", "666.667 Ω".
std::string rounded_ohms_text(double ohms);

} // namespace vellisk::code
