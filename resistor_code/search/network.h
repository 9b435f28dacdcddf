// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

Network single(const PartsBin& bin, std::size_t part);
Network joined(Network::Join join, Network a, Network b);

std::size_t part_count(const Network& network);
std::size_t distinct_values(const Network& network);
// True when the bin holds enough of every value the network uses.
bool in_stock(const Network& network, const PartsBin& bin);

// "1.2 kΩ + 33 Ω", "1 kΩ || (2.2 kΩ + 4.7 kΩ)".
std::string network_text(const Network& network, const PartsBin& bin);
// The same from each part's text made once.
std::vector<std::string> part_texts(const PartsBin& bin);
std::string network_text(const Network& network, const std::vector<std::string>& part_texts);

// The exact resistance in units of 10^base ohms, from each part's value in
// those units (BigNatural::scaled with the same base).
Fraction exact_ohms(const Network& network, const std::vector<BigNatural>& part_values);

// The lowest exponent among the bin's values, for exact_ohms.
int lowest_exponent(const PartsBin& bin);

// Resistance rounded to 6 significant digits, as ohms_text writes it: "1.233 kΩ", "666.667 Ω".
std::string rounded_ohms_text(double ohms);

} // namespace vellisk::code
