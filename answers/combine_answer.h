// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "answers/lines.h"
#include "resistor_code/search/combine.h"

// What `combine` answers: the nearest network for each part count.
namespace vellisk::answers {

// The question and the search's answer, with what shapes the text.
struct CombineAnswer {
    code::Decimal target;
    int max_parts;
    double tolerance;                                   // a fraction: 0.05 for 5 %
    code::Decimal tolerance_percent;                    // as the user reads it
    std::vector<std::optional<code::BestNetwork>> best; // as best_networks gives it
    // When more than one was asked for: the next best of each part count, in order.
    std::vector<std::vector<code::BestNetwork>> runners_up = {};
};

// The answer from a ranked search: the first of each part count as `best`, the others as `runners_up`.
CombineAnswer ranked_answer(code::Decimal target, int max_parts, double tolerance, code::Decimal tolerance_percent,
                            std::vector<std::vector<code::BestNetwork>> ranked);

// One line per part count: "2 parts: 24 kΩ || 1.3 kΩ = 1.2332 kΩ (-0.06 %), 1.17155 kΩ … 1.29486 kΩ at ±5 %",
// "3 parts: 1 part is already exact", "4 parts: the stock holds fewer parts"; each runner-up
// on a line of its own under its count's, indented by two spaces.
Lines combine_lines(const code::PartsBin& bin, const CombineAnswer& answer);
// {"target": ..., "best": [{"parts", "network", "ohms", "error_percent", "min_ohms", "max_ohms"}, ...]}, the
// list ending at the first exact count; runners-up after their count's best.
std::string combine_json(const code::PartsBin& bin, const CombineAnswer& answer);

// When the target lies off the ends of what the parts can make and no network
// is exact: "10 mΩ is out of reach: 2 parts make 500 mΩ to 20 MΩ; the
// nearest, 500 mΩ, is off by +4900.00 %". None otherwise.
std::optional<std::string> out_of_reach_note(const code::PartsBin& bin, const CombineAnswer& answer);

} // namespace vellisk::answers
