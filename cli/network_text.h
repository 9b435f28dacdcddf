// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resistor_code/search/combine.h"
#include "resistor_code/search/divider.h"

// The answers of `combine` and `divider` as lines for people and as one JSON
// object, without the last line end.
namespace vellisk::cli {

using namespace vellisk::code;

struct CombineAnswer {
    Decimal target;
    int max_parts;
    double tolerance;                               // a fraction: 0.05 for 5 %
    Decimal tolerance_percent;                      // as the user reads it
    std::vector<std::optional<BestNetwork>> best;   // as best_networks gives it
};

// One line per part count: "2 parts: 24 kΩ || 1.3 kΩ = 1.2332 kΩ (-0.06 %), 1.17155 kΩ … 1.29486 kΩ at ±5 %",
// "3 parts: 1 part is already exact", "4 parts: the stock holds only 3 parts".
std::string combine_text(const PartsBin& bin, const CombineAnswer& answer);
// {"target": ..., "best": [{"parts", "network", "ohms", "error_percent", "min_ohms", "max_ohms"}, ...]}, the
// list ending at the first exact count.
std::string combine_json(const PartsBin& bin, const CombineAnswer& answer);

// A number of ohms, {"series": [...]} or {"parallel": [...]}.
std::string network_json(const Network& network, const PartsBin& bin);

struct DividerAnswer {
    double wanted;                  // the ratio asked for
    std::optional<double> input;    // --in, volts
    std::optional<double> reference; // --ref, volts
    double tolerance;               // a fraction
    Decimal tolerance_percent;
    Dividers best;
};

// One line for the two-part divider and one for the three-part one:
// "2 parts: R1 10 kΩ, R2 4.7 kΩ: ratio 0.319728 (-0.08 %), 0.30856 … 0.33124 at ±5 %; Vout ...; ... A".
std::string divider_text(const PartsBin& bin, const DividerAnswer& answer);
std::string divider_json(const PartsBin& bin, const DividerAnswer& answer);

// Signed percent with two decimals, more for a small one so that it does not
// read as 0: "+4.44", "-0.08", "+0.00012".
std::string percent_text(double percent);

} // namespace vellisk::cli
