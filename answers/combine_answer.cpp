// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/combine_answer.h"

#include <iterator>

#include "answers/json.h"
#include "answers/network_json.h"
#include "answers/number_text.h"

namespace vellisk::answers {

namespace {

// Turns the networks found for each part count into text lines, JSON, or a note that the target
// cannot be reached. ranked_answer builds the CombineAnswer the others read, splitting each ranked
// list into its best and its runners-up; in both vectors index n - 1 belongs to n parts. Both
// renderings treat the first exact count as the end of the search: the text says so for each later
// count, while the JSON list just stops.
std::string network_error_text(const code::BestNetwork& best)
{
    return best.exact ? "exact" : error_text(best.error_percent);
}

} // namespace

Lines combine_lines(const code::PartsBin& bin, const CombineAnswer& answer)
{
    const auto network_line = [&](const code::BestNetwork& best) {
        // If every part is off by the same fraction, so is the whole network, so the range is the
        // nominal value scaled: 100 Ω at 0.05 gives 95 Ω to 105 Ω.
        const double t = answer.tolerance;
        return network_text(best.network, bin) + " = " + code::rounded_ohms_text(best.ohms) + " ("
               + network_error_text(best) + "), " + code::rounded_ohms_text(best.ohms * (1 - t)) + " … "
               + code::rounded_ohms_text(best.ohms * (1 + t)) + " at ±" + plain_text(answer.tolerance_percent) + " %";
    };
    Lines lines;
    std::optional<std::size_t> exact_at;
    for (std::size_t n = 1; n <= std::size_t(answer.max_parts); ++n) {
        std::string line = parts_text(n) + ": ";
        // A count past the end of `best` is handled like one with no network. The conditional
        // makes a temporary optional, which the reference keeps alive for this pass.
        const auto& best = n <= answer.best.size() ? answer.best[n - 1] : std::nullopt;
        // Tested before `best`, so once a count is exact the later ones say so even where the
        // stock has run out: exact at 1 of 3 gives "1 part is already exact" for 2 and 3.
        if (exact_at) {
            lines.push_back(line + parts_text(*exact_at) + (*exact_at == 1 ? " is" : " are") + " already exact");
            continue;
        }
        if (!best) {
            lines.push_back(line + "the stock holds fewer parts");
            continue;
        }
        lines.push_back(line + network_line(*best));
        // `runners_up` may be shorter than `best`, and is empty by default, so its size is checked
        // before indexing.
        if (n <= answer.runners_up.size())
            for (const code::BestNetwork& other : answer.runners_up[n - 1])
                lines.push_back("  " + network_line(other));
        if (best->exact)
            exact_at = n;
    }
    return lines;
}

std::string combine_json(const code::PartsBin& bin, const CombineAnswer& answer)
{
    json::Array list;
    const auto add = [&](std::size_t n, const code::BestNetwork& best) {
        const double t = answer.tolerance;
        list.add(json::Object()
                     .add("parts", json::integer(static_cast<long long>(n)))
                     .add("network", network_json(best.network, bin))
                     // An exact network is the target to its last digit, past what a double holds.
                     .add("ohms", best.exact ? json::exact(answer.target) : json::number(best.ohms))
                     .add("error_percent", json::number(best.error_percent))
                     .add("min_ohms", json::number(best.ohms * (1 - t)))
                     .add("max_ohms", json::number(best.ohms * (1 + t)))
                     .text());
    };
    for (std::size_t n = 1; n <= answer.best.size(); ++n) {
        const auto& best = answer.best[n - 1];
        // The list ends at the first count without a network; later counts are not looked at.
        if (!best)
            break;
        add(n, *best);
        if (n <= answer.runners_up.size())
            for (const code::BestNetwork& other : answer.runners_up[n - 1])
                add(n, other);
        if (best->exact)
            break;
    }
    return json::Object().add("target", json::exact(answer.target)).add("best", list.text()).text();
}

CombineAnswer ranked_answer(code::Decimal target, int max_parts, double tolerance, code::Decimal tolerance_percent,
                            std::vector<std::vector<code::BestNetwork>> ranked)
{
    CombineAnswer answer{target, max_parts, tolerance, tolerance_percent, {}};
    for (auto& networks : ranked) {
        answer.best.push_back(networks.empty() ? std::nullopt : std::optional(networks.front()));
        // An empty list must start at begin() + 0, as stepping past its end is undefined. It still
        // adds an empty entry, which keeps both vectors aligned by part count. The front was
        // copied above and is not moved from.
        answer.runners_up.emplace_back(std::make_move_iterator(networks.begin() + (networks.empty() ? 0 : 1)),
                                       std::make_move_iterator(networks.end()));
    }
    return answer;
}

std::optional<std::string> out_of_reach_note(const code::PartsBin& bin, const CombineAnswer& answer)
{
    const auto [low, high] = reachable_ohms(bin, answer.max_parts);
    const double ohms = to_double(answer.target);
    // The ends themselves count as within reach.
    if (!(ohms < low || ohms > high))
        return std::nullopt;
    // Every answer lies on the same side of the target, so the nearest is the
    // largest below it or the smallest above it: compared by resistance, not
    // by error, which rounds to -100 % for all of them when the target is huge.
    const code::BestNetwork* nearest = nullptr;
    // The strict comparison keeps the smaller part count on a tie. For a target of 0.1 Ω and bests
    // of 1 Ω and 0.5 Ω, the 0.5 Ω one is taken.
    for (const auto& best : answer.best)
        if (best && (!nearest || (ohms > high ? best->ohms > nearest->ohms : best->ohms < nearest->ohms)))
            nearest = &*best;
    if (!nearest || nearest->exact)
        return std::nullopt;
    // percent_text may answer "far off" in place of a number, which then goes into the sentence
    // without "off by" and the percent sign.
    const std::string error = percent_text(nearest->error_percent);
    return ohms_text(answer.target) + " is out of reach: " + parts_text(std::size_t(answer.max_parts))
           + (answer.max_parts == 1 ? " makes " : " make ")
           + code::rounded_ohms_text(low) + " to " + code::rounded_ohms_text(high) + "; the nearest, "
           + code::rounded_ohms_text(nearest->ohms) + ", is " + (error == "far off" ? error : "off by " + error + " %");
}

} // namespace vellisk::answers
