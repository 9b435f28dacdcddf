// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk divider`: the resistor pair (and trio) whose divider ratio is
// nearest a wanted one, given as a ratio, as input and output voltages, or as
// a regulator's reference and output.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "answers/divider_answer.h"
#include "cli/batch.h"
#include "cli/command_list.h"
#include "cli/exit_codes.h"
#include "cli/option_values.h"
#include "cli/parts_options.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

constexpr OptionRow divider_options[] = {
    json_option,
    {"ratio", "R", "The ratio R2/(R1+R2) wanted, above 0 and below 1, with R1 from the top to the tap and R2 "
                   "from the tap to ground; - reads one per line."},
    {"in", "V", "The input voltage, with R1 from the input to the tap (the output) and R2 from the tap to ground; "
                "with --out, the ratio is out/in."},
    {"out", "V", "The output voltage wanted; - reads one per line."},
    {"ref", "V", "A regulator's feedback reference, with R1 from its output to the tap (the feedback pin) and R2 "
                 "from the tap to ground; with --out, the ratio is ref/out, and the divider is chosen by its output "
                 "voltage's error."},
    {"adjust", "V", "A three-terminal adjustable regulator's reference, across R1 from its output to the adjust pin, "
                    "with R2 from the adjust pin to ground: with --out, chosen by Vout = V (1 + R2/R1) + Iadj R2 "
                    "(parts from 100 Ω to 100 kΩ by default)."},
    {"adj-current", "I", "The adjust pin's current Iadj in amperes (default 0.00005, 50 µA; 0 leaves it out)."},
    parts_series_option,
    {"min", "VALUE", "The smallest part (default 1 kΩ)."},
    {"max", "VALUE", "The largest part (default 1 MΩ)."},
    exclude_option,
    stock_option,
    parts_tolerance_option,
    count_option,
};

// The ratio asked for, and the voltage it was asked from; or an adjustable
// regulator's output, reference and adjust current.
struct WantedRatio {
    code::Fraction ratio; // with --adjust, the output in volts
    std::optional<double> input, reference;
    std::optional<code::Decimal> given = std::nullopt; // --ratio, as typed
    std::optional<code::Decimal> adjust = std::nullopt, adj_current = std::nullopt;
};

constexpr const char* forms_wanted =
    "divider takes one of --ratio R, --in V with --out V, --ref V with --out V, or --adjust V with --out V";

// Which of --ratio and --out reads its values from standard input, if either does.
std::optional<std::string> read_from_lines(const Arguments& arguments)
{
    for (const char* name : {"ratio", "out"})
        if (arguments.value(name) == "-")
            return name;
    return std::nullopt;
}

// The wanted ratio from the options, with `line` in place of the option given "-".
std::variant<WantedRatio, Refusal> wanted_ratio(const Arguments& arguments, std::optional<std::string_view> line)
{
    const auto given = [&](const char* name) -> std::optional<std::string> {
        auto value = arguments.value(name);
        if (line && value == "-")
            return std::string(code::trimmed(*line));
        return value;
    };
    const auto ratio = given("ratio"), input = given("in"), output = given("out"), reference = given("ref"),
               adjust = given("adjust");
    const int forms = int(bool(ratio)) + int(bool(input)) + int(bool(reference)) + int(bool(adjust));
    if (forms != 1 || bool(ratio) == bool(output))
        return UsageError{forms_wanted};
    if (arguments.has("adj-current") && !adjust)
        return UsageError{"--adj-current goes with --adjust"};
    if (adjust) {
        const auto volts = read_volts("--adjust", *adjust);
        const auto out = read_volts("--out", *output);
        const auto amps = read_amps("--adj-current", arguments.value("adj-current").value_or("0.00005"), true);
        for (const auto* value : {&volts, &out, &amps})
            if (const auto* bad = std::get_if<code::BadValue>(value))
                return *bad;
        const code::Decimal reference_volts = std::get<code::Decimal>(volts), out_volts = std::get<code::Decimal>(out);
        if (compare(reference_volts, out_volts) >= 0)
            return code::BadValue{"--adjust " + code::quoted(*adjust) + " must be below --out " + code::quoted(*output)};
        return WantedRatio{code::fraction_of(out_volts), std::nullopt, std::nullopt, std::nullopt, reference_volts,
                           std::get<code::Decimal>(amps)};
    }
    if (ratio) {
        const auto value = code::parse_percent(*ratio);
        const auto* wanted = std::get_if<code::Decimal>(&value);
        if (!wanted || ratio->find('%') != std::string::npos || wanted->significand == 0
            || compare(*wanted, code::Decimal{1, 0}) >= 0)
            return code::BadValue{"--ratio: " + code::quoted(*ratio)
                                  + " is not a ratio: expected a number above 0 and below 1, such as 0.25"};
        return WantedRatio{code::quotient(*wanted, code::Decimal{1, 0}), std::nullopt, std::nullopt, *wanted};
    }
    const bool from_input = bool(input);
    const std::string& source_text = from_input ? *input : *reference;
    const auto source = read_volts(from_input ? "--in" : "--ref", source_text);
    const auto out = read_volts("--out", *output);
    for (const auto* volts : {&source, &out})
        if (const auto* bad = std::get_if<code::BadValue>(volts))
            return *bad;
    const code::Decimal source_volts = std::get<code::Decimal>(source), out_volts = std::get<code::Decimal>(out);
    if (from_input) {
        if (compare(out_volts, source_volts) >= 0)
            return code::BadValue{"--out " + code::quoted(*output) + " must be below --in " + code::quoted(source_text)};
        return WantedRatio{code::quotient(out_volts, source_volts), to_double(source_volts), std::nullopt};
    }
    if (compare(source_volts, out_volts) >= 0)
        return code::BadValue{"--ref " + code::quoted(source_text) + " must be below --out " + code::quoted(*output)};
    return WantedRatio{code::quotient(source_volts, out_volts), std::nullopt, to_double(source_volts)};
}

// One wanted ratio's answer, and a note when no divider of the parts reaches it.
LineAnswer divided(const ChosenParts& parts, code::DividerSearch& search, const WantedRatio& w, int count, bool json)
{
    code::DividerAim aim;
    aim.measure = w.adjust      ? code::DividerMeasure::adjust
                  : w.reference ? code::DividerMeasure::output
                                : code::DividerMeasure::ratio;
    aim.wanted = w.ratio;
    if (w.adjust) {
        aim.reference = *w.adjust;
        aim.adj_current = *w.adj_current;
    }
    answers::DividerAnswer answer{approximate(w.ratio, 0), w.input, w.reference, parts.tolerance,
                                  parts.tolerance_percent, search.ranked(aim, {count}), w.given};
    if (w.adjust) {
        answer.adjust = to_double(*w.adjust);
        answer.adj_current = to_double(*w.adj_current);
    }
    return {json ? answers::divider_json(parts.bin, answer) : answers::joined(answers::divider_lines(parts.bin, answer)),
            answers::divider_out_of_reach_note(parts.bin, answer)};
}

int run_divider(const Arguments& arguments, const Streams& streams)
{
    const auto batch = read_from_lines(arguments);
    // The options checked once, before any line is read.
    const auto wanted = wanted_ratio(arguments, batch ? std::optional<std::string_view>("0.5") : std::nullopt);
    if (const auto* refusal = std::get_if<Refusal>(&wanted); refusal && (!batch || std::holds_alternative<UsageError>(*refusal)))
        return refused(streams, *refusal);
    // An adjustable regulator's R1 carries its minimum load: a megohm there is of no use.
    const bool adjustable = arguments.has("adjust");
    const auto chosen = chosen_parts(arguments, adjustable ? "100" : "1k", adjustable ? "100k" : "1M", streams.in);
    if (const auto* refusal = std::get_if<Refusal>(&chosen))
        return refused(streams, *refusal);
    const auto count = answers_wanted(arguments);
    if (const auto* bad = std::get_if<code::BadValue>(&count))
        return refused(streams, *bad);
    const ChosenParts& parts = std::get<ChosenParts>(chosen);
    report_notes(streams, parts);
    const bool json = arguments.has("json");
    // One search for every line: the parts are the same for each.
    code::DividerSearch search(parts.bin);
    if (batch)
        return run_batch(streams, json, [&](std::string_view line) -> code::Outcome<LineAnswer> {
            const auto asked = wanted_ratio(arguments, line);
            if (const auto* refusal = std::get_if<Refusal>(&asked))
                return std::visit([](const auto& why) { return code::BadValue{why.message}; }, *refusal);
            LineAnswer done = divided(parts, search, std::get<WantedRatio>(asked), std::get<int>(count), json);
            if (!json)
                // In text, each line's answer under it, so that they read apart.
                done.text = std::string(code::trimmed(line)) + ":\n" + done.text;
            return done;
        });
    return answer_once(streams, divided(parts, search, std::get<WantedRatio>(wanted), std::get<int>(count), json));
}

} // namespace

constexpr CommandRow divider_command{
    .name = "divider",
    .summary = "The resistor pair (and trio) whose divider ratio is nearest a wanted one.",
    .operands = "",
    .operands_help = "",
    .wanted = "no values",
    .min_operands = 0,
    .max_operands = 0,
    .example = "vellisk divider --ref 0.8 --out 3.3 --series E96",
    .options = divider_options,
    .run = run_divider,
};

} // namespace vellisk::cli
