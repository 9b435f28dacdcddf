// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk divider`: the resistor pair (and trio) whose divider ratio is
// nearest a wanted one, given as a ratio, as input and output voltages, or as
// a regulator's reference and output.
#include <optional>
#include <string>
#include <variant>

#include "answers/divider_answer.h"
#include "cli/command_list.h"
#include "cli/exit_codes.h"
#include "cli/option_values.h"
#include "cli/parts_options.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

constexpr OptionRow divider_options[] = {
    json_option,
    {"ratio", "R", "The ratio R2/(R1+R2) wanted, above 0 and below 1."},
    {"in", "V", "The input voltage; with --out, the ratio is out/in."},
    {"out", "V", "The output voltage wanted."},
    {"ref", "V", "A regulator's feedback reference; with --out, the ratio is ref/out."},
    parts_series_option,
    {"min", "VALUE", "The smallest part (default 1 kΩ)."},
    {"max", "VALUE", "The largest part (default 1 MΩ)."},
    exclude_option,
    stock_option,
    parts_tolerance_option,
};

// The ratio asked for, and the voltage it was asked from.
struct WantedRatio {
    code::Fraction ratio;
    std::optional<double> input, reference;
    std::optional<code::Decimal> given = std::nullopt; // --ratio, as typed
};

std::variant<WantedRatio, Refusal> wanted_ratio(const Arguments& arguments)
{
    const auto ratio = arguments.value("ratio"), input = arguments.value("in"), output = arguments.value("out"),
               reference = arguments.value("ref");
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
    const std::string& given = from_input ? *input : *reference;
    const auto source = read_volts(from_input ? "--in" : "--ref", given);
    const auto out = read_volts("--out", *output);
    for (const auto* volts : {&source, &out})
        if (const auto* bad = std::get_if<code::BadValue>(volts))
            return *bad;
    const code::Decimal source_volts = std::get<code::Decimal>(source), out_volts = std::get<code::Decimal>(out);
    if (from_input) {
        if (compare(out_volts, source_volts) >= 0)
            return code::BadValue{"--out " + code::quoted(*output) + " must be below --in " + code::quoted(given)};
        return WantedRatio{code::quotient(out_volts, source_volts), to_double(source_volts), std::nullopt};
    }
    if (compare(source_volts, out_volts) >= 0)
        return code::BadValue{"--ref " + code::quoted(given) + " must be below --out " + code::quoted(*output)};
    return WantedRatio{code::quotient(source_volts, out_volts), std::nullopt, to_double(source_volts)};
}

int run_divider(const Arguments& arguments, const Streams& streams)
{
    const auto wanted = wanted_ratio(arguments);
    if (const auto* refusal = std::get_if<Refusal>(&wanted))
        return refused(streams, *refusal);
    const auto chosen = chosen_parts(arguments, "1k", "1M", streams.in);
    if (const auto* refusal = std::get_if<Refusal>(&chosen))
        return refused(streams, *refusal);
    const ChosenParts& parts = std::get<ChosenParts>(chosen);
    const WantedRatio& w = std::get<WantedRatio>(wanted);
    const answers::DividerAnswer answer{approximate(w.ratio, 0), w.input, w.reference, parts.tolerance,
                                        parts.tolerance_percent, code::best_dividers(parts.bin, w.ratio), w.given};
    write_line(streams, arguments.has("json") ? answers::divider_json(parts.bin, answer)
                                              : answers::joined(answers::divider_lines(parts.bin, answer)));
    return exit_ok;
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
