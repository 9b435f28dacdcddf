// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/divider_answer.h"

#include <tuple>
#include <utility>
#include <vector>

#include "answers/json.h"
#include "answers/network_json.h"
#include "answers/number_text.h"

namespace vellisk::answers {

namespace {

// What a divider gives: its range, and the output, current and power in each
// resistor where the voltages say.
struct DividerFigures {
    // Filled for every divider, whatever voltages are known.
    double min_ratio, max_ratio;
    // Set all together or not at all: callers test one and then dereference the others. They stay
    // empty when the answer has no adjust, input or reference voltage.
    std::optional<double> vout, vout_min, vout_max, current, power1, power2;
};

DividerFigures figures_of(const code::Divider& d, const DividerAnswer& answer)
{
    DividerFigures f{};
    // Computed even for an adjustable regulator, where neither the lines nor the JSON give a
    // ratio.
    std::tie(f.min_ratio, f.max_ratio) = code::ratio_range(d.r1_ohms, d.r2_ohms, answer.tolerance);
    if (answer.adjust) {
        // The reference across R1 sets its current; R2 carries that and the adjust pin's.
        const double t = answer.tolerance, v = *answer.adjust, i = answer.adj_current;
        f.vout = code::adjusted_output(v, i, d.r1_ohms, d.r2_ohms);
        // The output rises with R2 and falls with R1, so the lowest pairs the largest R1 with the
        // smallest R2, and the highest the reverse.
        f.vout_min = code::adjusted_output(v, i, d.r1_ohms * (1 + t), d.r2_ohms * (1 - t));
        f.vout_max = code::adjusted_output(v, i, d.r1_ohms * (1 - t), d.r2_ohms * (1 + t));
        f.current = v / d.r1_ohms;
        f.power1 = v * v / d.r1_ohms;
        // The two currents are added before squaring. With 1.25 V across 250 Ω, R1 carries 5 mA;
        // with no pin current an R2 of 1 kΩ then takes 0.005² × 1000 = 25 mW.
        f.power2 = (*f.current + i) * (*f.current + i) * d.r2_ohms;
        // Returns before the shared power step below, which assumes equal currents and would
        // overwrite R2's power with one that lacks the adjust pin's share.
        return f;
    }
    if (answer.input) {
        f.vout = *answer.input * d.ratio;
        f.vout_min = *answer.input * f.min_ratio;
        f.vout_max = *answer.input * f.max_ratio;
        // The input lies across both resistors in series: 12 V over 3 kΩ and 1 kΩ gives 3 mA.
        f.current = *answer.input / (d.r1_ohms + d.r2_ohms);
    } else if (answer.reference) {
        // A regulator holds its feedback pin at the reference: Vout = Vref / ratio.
        f.vout = *answer.reference / d.ratio;
        // Dividing by the ratio swaps the ends: at 1.2 V, ratios of 0.24 to 0.25 give 4.8 V from
        // the larger and 5 V from the smaller.
        f.vout_min = *answer.reference / f.max_ratio;
        f.vout_max = *answer.reference / f.min_ratio;
        // The tap sits at the reference, so that is the voltage across R2 alone, and R2 by itself
        // sets the current.
        f.current = *answer.reference / d.r2_ohms;
    }
    if (f.current) {
        // The same current through both, the load's own left aside.
        f.power1 = *f.current * *f.current * d.r1_ohms;
        f.power2 = *f.current * *f.current * d.r2_ohms;
    }
    return f;
}

// Whether the list stops at two parts. With a second aim, a missing three-part result decides it,
// which is also true when no pair was found; divider_lines therefore checks for a pair as well.
bool ends_at_two(const DividerAnswer& answer)
{
    if (answer.total_aim || answer.r1_current_aim)
        return !answer.best.three_parts;
    return answer.best.two_parts && answer.best.two_parts->exact;
}

// The dividers found in order, each with its part count; a runner-up follows its size's best.
struct Found {
    std::size_t parts;
    // Points into the DividerAnswer given to dividers_of, which must outlive the list.
    const code::Divider* divider;
    bool runner_up;
};

std::vector<Found> dividers_of(const DividerAnswer& answer)
{
    std::vector<Found> all;
    // The optional and the vector are taken by reference because their addresses are kept;
    // pointers into copies would dangle after the call.
    const auto add = [&](std::size_t parts, const std::optional<code::Divider>& best, const std::vector<code::Divider>& more) {
        // Without a best for this size its runners-up are skipped too.
        if (!best)
            return;
        all.push_back({parts, &*best, false});
        for (const code::Divider& other : more)
            all.push_back({parts, &other, true});
    };
    add(2, answer.best.two_parts, answer.best.two_more);
    // Two exact parts end the list, as combine's does; with a second aim the
    // search says, by leaving three parts out when a pair is exact on both.
    if (!ends_at_two(answer))
        add(3, answer.best.three_parts, answer.best.three_more);
    return all;
}

std::string divider_error_text(const code::Divider& d)
{
    return d.exact ? "exact" : error_text(d.error_percent);
}

} // namespace

// Tests adjust, input and reference in the same order as figures_of, so the wiring described
// matches the figures printed under it. Keep the two in step.
std::string divider_placement(const DividerAnswer& answer)
{
    if (answer.adjust)
        return "R1 from the regulator's output to its adjust pin, the " + si_text(*answer.adjust, "V")
               + " reference across it; R2 from the adjust pin to ground, "
               + (answer.adj_current > 0 ? "which carries the pin's " + si_text(answer.adj_current, "A") + " as well"
                                         : "the pin's own current left out");
    if (answer.input)
        return "R1 from the input to the tap, which is the output; R2 from the tap to ground";
    if (answer.reference)
        return "R1 from the regulator's output to the tap, its feedback pin; R2 from the tap to ground";
    return "R1 from the top to the tap; R2 from the tap to ground";
}

namespace {

// How far a divider lies from the second aim: "; R1 + R2 20.5 kΩ, +2.50 % from 20 kΩ".
std::string second_aim_text(const code::Divider& d, const DividerAnswer& answer)
{
    // A total aim takes precedence: if both aims are set, only the total is reported.
    if (answer.total_aim) {
        const double total = d.r1_ohms + d.r2_ohms;
        return "; R1 + R2 " + code::rounded_ohms_text(total) + ", "
               + error_text((total - *answer.total_aim) / *answer.total_aim * 100) + " from "
               + code::rounded_ohms_text(*answer.total_aim);
    }
    if (answer.r1_current_aim && answer.adjust) {
        // R1's current is known here because the reference lies across it: 1.25 V over 200 Ω is
        // 6.25 mA, which is +25 % from an aim of 5 mA.
        const double amps = *answer.adjust / d.r1_ohms;
        return "; R1's current " + error_text((amps - *answer.r1_current_aim) / *answer.r1_current_aim * 100) + " from "
               + si_text(*answer.r1_current_aim, "A");
    }
    return "";
}

} // namespace

Lines divider_lines(const code::PartsBin& bin, const DividerAnswer& answer)
{
    // The wiring comes first and stands even when no divider was found.
    Lines lines{divider_placement(answer)};
    // The error follows what was asked for: the ratio's, or a regulator's output voltage's.
    const bool by_output = answer.reference || answer.adjust;
    const std::string at_tolerance = " at ±" + plain_text(answer.tolerance_percent) + " %";
    for (const auto& [parts, d, runner_up] : dividers_of(answer)) {
        const DividerFigures f = figures_of(*d, answer);
        // A runner-up is indented in place of its part count, which the best above it already
        // gives.
        std::string line = (runner_up ? "  " : parts_text(parts) + ": ") + "R1 " + network_text(d->r1, bin) + ", R2 "
                           + network_text(d->r2, bin) + ": ";
        if (answer.adjust) {
            // No ratio: the adjust pin's current makes the output more than a ratio of anything.
            line += "Vout " + si_text(*f.vout, "V") + " (" + divider_error_text(*d) + "), " + si_text(*f.vout_min, "V")
                    + " … " + si_text(*f.vout_max, "V") + at_tolerance + "; " + si_text(*f.current, "A")
                    + " through R1, " + si_text(*f.power1, "W") + " in R1, " + si_text(*f.power2, "W") + " in R2"
                    + second_aim_text(*d, answer);
            lines.push_back(std::move(line));
            // The rest of the loop prints ratios, so an adjustable regulator's line ends here.
            continue;
        }
        // The error is printed once, beside the figure it belongs to: the ratio here, or Vout
        // below when an output voltage was asked for.
        line += "ratio " + six_digits(d->ratio) + (by_output ? "" : " (" + divider_error_text(*d) + ")") + ", "
                + six_digits(f.min_ratio) + " … " + six_digits(f.max_ratio) + at_tolerance;
        // `adjust` has already been dealt with, so this means a reference is set and figures_of
        // has filled in the voltages.
        if (by_output)
            line += "; Vout " + si_text(*f.vout, "V") + " (" + divider_error_text(*d) + "), " + si_text(*f.vout_min, "V")
                    + " … " + si_text(*f.vout_max, "V");
        else if (f.vout)
            line += "; Vout " + si_text(*f.vout, "V") + " (" + si_text(*f.vout_min, "V") + " … "
                    + si_text(*f.vout_max, "V") + ")";
        if (f.current)
            line += "; " + si_text(*f.current, "A") + ", " + si_text(*f.power1, "W") + " in R1, "
                    + si_text(*f.power2, "W") + " in R2";
        lines.push_back(std::move(line) + second_aim_text(*d, answer));
    }
    // The pair is checked because ends_at_two can also be true when neither size gave a divider,
    // and this line would then claim an exact pair.
    if (answer.best.two_parts && ends_at_two(answer))
        lines.push_back("3 parts: 2 parts are already exact");
    return lines;
}

std::string divider_json(const code::PartsBin& bin, const DividerAnswer& answer)
{
    json::Array list;
    // An adjustable regulator's output is no ratio of its input.
    const auto ratio = [&](double value) { return answer.adjust ? json::number(std::nullopt) : json::number(value); };
    // Same order and same stopping rule as the text, since both walk dividers_of. A runner-up has
    // no mark of its own here: it carries the same "parts" as the best before it.
    for (const auto& [parts, d, runner_up] : dividers_of(answer)) {
        const DividerFigures f = figures_of(*d, answer);
        // The two powers are one value, R1's first, or a single empty number when no voltage is
        // known.
        const std::string power = f.power1 ? json::Array().add(json::number(*f.power1)).add(json::number(*f.power2)).text()
                                           : json::number(std::optional<double>());
        json::Object entry;
        entry.add("parts", json::integer(static_cast<long long>(parts)))
            .add("r1", network_json(d->r1, bin))
            .add("r2", network_json(d->r2, bin))
            .add("ratio", ratio(d->ratio))
            .add("error_percent", json::number(d->error_percent))
            .add("min_ratio", ratio(f.min_ratio))
            .add("max_ratio", ratio(f.max_ratio))
            .add("vout", json::number(f.vout))
            .add("vout_min", json::number(f.vout_min))
            .add("vout_max", json::number(f.vout_max))
            .add("current_amps", json::number(f.current))
            .add("power_watts", power);
        // The key appears only when a second aim was given, so readers of the JSON must not count
        // on it.
        if (answer.total_aim || answer.r1_current_aim)
            entry.add("total_ohms", json::number(d->r1_ohms + d->r2_ohms));
        list.add(entry.text());
    }
    // For an adjustable regulator `wanted` is an output voltage, so it goes under "vout_wanted"
    // and the ratio is left empty.
    if (answer.adjust)
        return json::Object()
            .add("ratio", json::number(std::nullopt))
            .add("vout_wanted", json::number(answer.wanted))
            .add("adj_current_amps", json::number(answer.adj_current))
            .add("best", list.text())
            .text();
    // The exact decimal is preferred where there is one, so the number is not passed through a
    // double.
    const std::string wanted = answer.wanted_exactly ? json::exact(*answer.wanted_exactly) : json::number(answer.wanted);
    return json::Object().add("ratio", wanted).add("best", list.text()).text();
}

std::optional<std::string> divider_out_of_reach_note(const code::PartsBin& bin, const DividerAnswer& answer)
{
    // The range is in the unit of `wanted`: volts for an adjustable regulator, otherwise a ratio.
    // Resistors held fixed narrow what can be reached, so they are passed on.
    const auto [low, high] = answer.adjust ? code::reachable_outputs(bin, *answer.adjust, answer.adj_current,
                                                                     answer.held_r1, answer.held_r2)
                                           : code::reachable_ratios(bin, answer.held_r1, answer.held_r2);
    const double w = answer.wanted;
    // The ends themselves count as within reach.
    if (!(w < low || w > high))
        return std::nullopt;
    // Every answer lies on the same side of the wanted ratio: the nearest is
    // the one nearest that end.
    const code::Divider* nearest = nullptr;
    // Gives a divider's result in that same unit, so it can be compared with the others.
    const auto value = [&](const code::Divider& d) {
        return answer.adjust ? code::adjusted_output(*answer.adjust, answer.adj_current, d.r1_ohms, d.r2_ohms) : d.ratio;
    };
    // Below the range the smallest value is nearest, above it the largest: for a wanted 0.9,
    // results of 0.7 and 0.8 give 0.8. On a tie the earlier one stays, which has no more parts.
    for (const auto& [parts, d, runner_up] : dividers_of(answer))
        if (!nearest || (w < low ? value(*d) < value(*nearest) : value(*d) > value(*nearest)))
            nearest = d;
    if (!nearest || nearest->exact)
        return std::nullopt;
    // "far off" stands in for a number, so it is used without "off by" and the percent sign.
    const std::string error = percent_text(nearest->error_percent);
    const std::string off = error == "far off" ? error : "off by " + error + " %";
    if (answer.adjust)
        return "Vout " + si_text(w, "V") + " is out of reach: 2 or 3 parts make " + si_text(low, "V") + " to "
               + si_text(high, "V") + "; the nearest, Vout " + si_text(value(*nearest), "V") + ", is " + off;
    // With a reference the nearest is given as the output it makes, 4.8 V for 1.2 V at a ratio of
    // 0.25, while the range around it stays in ratios.
    const std::string what = answer.reference ? "Vout " + si_text(*answer.reference / nearest->ratio, "V")
                                              : "ratio " + six_digits(nearest->ratio);
    return "the ratio " + six_digits(w) + " is out of reach: 2 or 3 parts make " + six_digits(low) + " to "
           + six_digits(high) + "; the nearest, " + what + ", is " + off;
}

} // namespace vellisk::answers
