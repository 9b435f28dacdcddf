// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/search_commands.h"

#include <cmath>

#include "cli/answer_text.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/network_text.h"
#include "resistor_code/search/stock_file.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

struct UsageProblem {
    std::string message;
};

// A bad value (exit 1) or a usage error (exit 2), or nothing wrong.
using Problem = std::variant<std::monostate, BadValue, UsageProblem>;

int reported(const Streams& streams, const Problem& problem)
{
    if (const auto* bad = std::get_if<BadValue>(&problem)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    report(streams, std::get<UsageProblem>(problem).message);
    const std::string hint = in_charset("Try 'vellisk --help'.\n", streams.charset);
    std::fwrite(hint.data(), 1, hint.size(), streams.err);
    return exit_usage;
}

Outcome<Decimal> option_value(const char* option, const std::string& text)
{
    const auto value = parse_value(text);
    if (const auto* bad = std::get_if<BadValue>(&value))
        return BadValue{std::string(option) + ": " + bad->message};
    return value;
}

// The parts and their tolerance, from a series range or a stock file.
struct Bin {
    PartsBin parts;
    double tolerance;
    Decimal tolerance_percent;
};

std::variant<Bin, Problem> bin_for(const PartsOptions& from, const char* default_min, const char* default_max)
{
    Bin bin;
    std::optional<ESeries> series;
    if (from.stock) {
        if (from.series || from.min || from.max)
            return Problem{UsageProblem{"--stock names the parts: --series, --min and --max cannot go with it"}};
        auto stock = read_stock_file(*from.stock);
        if (auto* bad = std::get_if<BadValue>(&stock))
            return Problem{std::move(*bad)};
        bin.parts = std::move(std::get<PartsBin>(stock));
        bin.tolerance_percent = {5, 0};
    } else {
        series = series_named(from.series.value_or("E24"));
        if (!series)
            return Problem{BadValue{quoted(*from.series) + " is not a series: expected E3, E6, E12, E24, E48, E96 or E192"}};
        const auto low = option_value("--min", from.min.value_or(default_min));
        const auto high = option_value("--max", from.max.value_or(default_max));
        for (const auto* value : {&low, &high})
            if (const auto* bad = std::get_if<BadValue>(value))
                return Problem{*bad};
        auto made = series_bin(*series, std::get<Decimal>(low), std::get<Decimal>(high));
        if (auto* bad = std::get_if<BadValue>(&made))
            return Problem{std::move(*bad)};
        bin.parts = std::move(std::get<PartsBin>(made));
        bin.tolerance_percent = series_tolerance(*series);
    }
    for (const std::string& text : from.excludes) {
        const auto value = option_value("--exclude", text);
        if (const auto* bad = std::get_if<BadValue>(&value))
            return Problem{*bad};
        auto rest = without(std::move(bin.parts), std::get<Decimal>(value));
        if (auto* bad = std::get_if<BadValue>(&rest))
            return Problem{std::move(*bad)};
        bin.parts = std::move(std::get<PartsBin>(rest));
    }
    if (from.tolerance) {
        const auto percent = parse_percent(*from.tolerance);
        if (const auto* bad = std::get_if<BadValue>(&percent))
            return Problem{BadValue{"--tolerance: " + bad->message}};
        if (to_double(std::get<Decimal>(percent)) >= 100)
            return Problem{BadValue{"--tolerance: " + quoted(*from.tolerance) + " is not below 100 %"}};
        bin.tolerance_percent = std::get<Decimal>(percent);
    }
    bin.tolerance = to_double(bin.tolerance_percent) / 100;
    return bin;
}

Outcome<int> parts_wanted(const std::optional<std::string>& text)
{
    if (!text)
        return 3;
    const std::string_view word = trimmed(*text);
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '4')
        return word[0] - '0';
    return BadValue{"--parts " + quoted(*text) + ": expected a number of parts from 1 to 4"};
}

// One target's answer, and a note when no network reaches it.
Outcome<LineAnswer> combine_one(const Bin& bin, int parts, bool json, std::string_view text)
{
    const auto value = parse_value(text);
    if (const auto* bad = std::get_if<BadValue>(&value))
        return *bad;
    const Decimal target = std::get<Decimal>(value);
    if (target.significand == 0)
        return BadValue{"the target must be above 0 Ω"};
    CombineAnswer answer{target, parts, bin.tolerance, bin.tolerance_percent, best_networks(bin.parts, target, parts)};
    LineAnswer outcome{json ? combine_json(bin.parts, answer) : combine_text(bin.parts, answer), std::nullopt};

    // Off the ends of what the parts can make: the nearest is answered, and the gap told.
    const auto [low, high] = reachable_ohms(bin.parts, parts);
    const double ohms = to_double(target);
    const BestNetwork* nearest = nullptr;
    for (const auto& best : answer.best)
        if (best && (!nearest || std::fabs(best->error_percent) < std::fabs(nearest->error_percent)))
            nearest = &*best;
    if (nearest && !nearest->exact && (ohms < low || ohms > high))
        outcome.note = ohms_text(target) + " is out of reach: " + std::to_string(parts) + " parts make "
                       + rounded_ohms_text(low) + " to " + rounded_ohms_text(high) + "; the nearest, "
                       + rounded_ohms_text(nearest->ohms) + ", is off by " + percent_text(nearest->error_percent) + " %";
    return outcome;
}

// Volts: a value as parse_value reads it (5, 3.3, 3300m, 1k2), then "V" if
// you like; not an ohm sign.
Outcome<Decimal> volts(const char* option, const std::string& text)
{
    std::string_view word = trimmed(text);
    if (!word.empty() && (word.back() == 'V' || word.back() == 'v'))
        word = trimmed(word.substr(0, word.size() - 1));
    const bool ohms = word.find_first_of("oO\xCE\xE2") != std::string_view::npos;
    const auto value = ohms ? Outcome<Decimal>(BadValue{}) : parse_value(word);
    if (std::holds_alternative<BadValue>(value) || std::get<Decimal>(value).significand == 0)
        return BadValue{std::string(option) + ": " + quoted(text)
                        + " is not a voltage: expected a number of volts above 0, such as 5, 3.3V or 1.25 V"};
    return value;
}

struct Wanted {
    Fraction ratio;
    std::optional<double> input, reference;
};

std::variant<Wanted, Problem> wanted_ratio(const DividerRequest& r)
{
    const int forms = int(bool(r.ratio)) + int(bool(r.input)) + int(bool(r.reference));
    if (forms != 1 || bool(r.ratio) == bool(r.output))
        return Problem{UsageProblem{"divider takes one of --ratio R, --in V with --out V, or --ref V with --out V"}};
    if (r.ratio) {
        const auto value = parse_percent(*r.ratio);
        const auto* ratio = std::get_if<Decimal>(&value);
        if (!ratio || r.ratio->find('%') != std::string::npos || ratio->significand == 0
            || compare(*ratio, Decimal{1, 0}) >= 0)
            return Problem{BadValue{"--ratio: " + quoted(*r.ratio) + " is not a ratio: expected a number above 0 and below 1, such as 0.25"}};
        return Wanted{quotient(*ratio, Decimal{1, 0}), std::nullopt, std::nullopt};
    }
    const bool from_input = bool(r.input);
    const std::string& given = from_input ? *r.input : *r.reference;
    const auto source = volts(from_input ? "--in" : "--ref", given);
    const auto out = volts("--out", *r.output);
    for (const auto* v : {&source, &out})
        if (const auto* bad = std::get_if<BadValue>(v))
            return Problem{*bad};
    const Decimal source_volts = std::get<Decimal>(source), out_volts = std::get<Decimal>(out);
    if (from_input) {
        if (compare(out_volts, source_volts) >= 0)
            return Problem{BadValue{"--out " + quoted(*r.output) + " must be below --in " + quoted(given)}};
        return Wanted{quotient(out_volts, source_volts), to_double(source_volts), std::nullopt};
    }
    if (compare(source_volts, out_volts) >= 0)
        return Problem{BadValue{"--ref " + quoted(given) + " must be below --out " + quoted(*r.output)}};
    return Wanted{quotient(source_volts, out_volts), std::nullopt, to_double(source_volts)};
}

} // namespace

int run_combine(const CombineRequest& request, const Streams& streams)
{
    if (request.targets.size() != 1)
        return reported(streams, UsageProblem{"combine takes one target value, not "
                                              + std::to_string(request.targets.size())});
    auto made = bin_for(request.from, "1", "10M");
    if (const auto* problem = std::get_if<Problem>(&made))
        return reported(streams, *problem);
    const auto parts = parts_wanted(request.parts);
    if (const auto* bad = std::get_if<BadValue>(&parts))
        return reported(streams, *bad);
    const Bin& bin = std::get<Bin>(made);
    if (request.targets.size() == 1 && request.targets[0] == "-")
        return run_batch(streams, request.json, [&](std::string_view line) -> Outcome<LineAnswer> {
            auto result = combine_one(bin, std::get<int>(parts), request.json, line);
            if (auto* done = std::get_if<LineAnswer>(&result); done && !request.json)
                // In text, each target's lines under the target, so that they read apart.
                done->text = std::string(trimmed(line)) + ":\n" + done->text;
            return result;
        });

    const auto result = combine_one(bin, std::get<int>(parts), request.json, request.targets[0]);
    if (const auto* bad = std::get_if<BadValue>(&result))
        return reported(streams, *bad);
    const LineAnswer& done = std::get<LineAnswer>(result);
    write_line(streams, done.text);
    if (done.note) {
        report(streams, *done.note);
        return exit_bad_value;
    }
    return exit_ok;
}

int run_divider(const DividerRequest& request, const Streams& streams)
{
    const auto wanted = wanted_ratio(request);
    if (const auto* problem = std::get_if<Problem>(&wanted))
        return reported(streams, *problem);
    auto made = bin_for(request.from, "1k", "1M");
    if (const auto* problem = std::get_if<Problem>(&made))
        return reported(streams, *problem);
    const Bin& bin = std::get<Bin>(made);
    const Wanted& w = std::get<Wanted>(wanted);
    const DividerAnswer answer{approximate(w.ratio, 0), w.input, w.reference, bin.tolerance, bin.tolerance_percent,
                               best_dividers(bin.parts, w.ratio)};
    write_line(streams, request.json ? divider_json(bin.parts, answer) : divider_text(bin.parts, answer));
    return exit_ok;
}

} // namespace vellisk::cli
