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
    parts_series_option,
    {"min", "VALUE", "The smallest part (default 1 kΩ)."},
    {"max", "VALUE", "The largest part (default 1 MΩ)."},
    exclude_option,
    stock_option,
    parts_tolerance_option,
    count_option,
};

// The ratio asked for, and the voltage it was asked from.
struct WantedRatio {
    code::Fraction ratio;
    std::optional<double> input, reference;
    std::optional<code::Decimal> given = std::nullopt; // --ratio, as typed
};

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
    const auto ratio = given("ratio"), input = given("in"), output = given("out"), reference = given("ref");
    const int forms = int(bool(ratio)) + int(bool(input)) + int(bool(reference));
    if (forms != 1 || bool(ratio) == bool(output))
        return UsageError{"divider takes one of --ratio R, --in V with --out V, or --ref V with --out V"};
    if (ratio) {
        const auto value = code::parse_quantity(*ratio, code::Quantity::ratio);
        if (const auto* bad = std::get_if<code::BadValue>(&value))
            return code::BadValue{"--ratio: " + bad->message};
        const auto* wanted = std::get_if<code::Decimal>(&value);
        if (wanted->significand == 0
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
    const auto measure = w.reference ? code::DividerMeasure::output : code::DividerMeasure::ratio;
    const answers::DividerAnswer answer{approximate(w.ratio, 0), w.input, w.reference, parts.tolerance,
                                        parts.tolerance_percent, search.ranked(w.ratio, measure, {count}), w.given};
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
    const auto chosen = chosen_parts(arguments, "1k", "1M", streams.in);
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
