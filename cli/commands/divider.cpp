// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk divider`: the resistor pair (and trio) whose divider ratio is
// nearest a wanted one, given as a ratio, as input and output voltages, or as
// a regulator's reference and output.
#include <algorithm>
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

// Reads a wanted divider in one of four forms, brings it to an exact fraction with the voltages
// behind it, and searches the parts for resistors that meet it. run_divider checks the options
// first, then lets held_resistor add a held value to the parts, and only then builds the search,
// because the held index and the search must refer to the same list. In a batch, wanted_ratio runs
// again for each line, while the parts, the second aim and the count stay fixed. divided turns
// these into the search's aim and the printed answer.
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
    {"r1", "VALUE", "Holds R1 at a value you have (it need not be among the parts) and finds R2."},
    {"r2", "VALUE", "Holds R2 at a value you have and finds R1."},
    {"total", "R", "R1 + R2 wanted as well: the dividers no other beats on both counts (default --count 5)."},
    {"current", "I", "The divider's current wanted as well (R1 + R2 = V/I from --in, or from --out with --ref; "
                     "with --adjust, the current through R1)."},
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
    // A fraction because a quotient of two voltages may have no finite decimal form: 0.8/3.3 is
    // 8/33.
    code::Fraction ratio; // with --adjust, the output in volts
    // One of the two at most is set: input for --in, reference for --ref. Both stay empty for
    // --ratio and --adjust, and divided uses reference to choose what the error is measured on.
    std::optional<double> input, reference;
    std::optional<code::Decimal> given = std::nullopt; // --ratio, as typed
    // Set together or not at all: divided reads adj_current without a check whenever adjust is
    // set.
    std::optional<code::Decimal> adjust = std::nullopt, adj_current = std::nullopt;
    // Empty for --ratio and --adjust. divided reads it only for a --current without --adjust, and
    // second_aim has by then refused --current with --ratio.
    std::optional<code::Decimal> volts = std::nullopt; // --in, or --out with --ref, exactly: the current's voltage
};

constexpr const char* forms_wanted =
    "divider takes one of --ratio R, --in V with --out V, --ref V with --out V, or --adjust V with --out V";

// Which of --ratio and --out reads its values from standard input, if either does.
std::optional<std::string> read_from_lines(const Arguments& arguments)
{
    // The comparison is false for an option not given, and it wants exactly "-", with no spaces
    // around it. If both are "-", the choice of name does not matter, since wanted_ratio refuses
    // --ratio together with --out.
    for (const char* name : {"ratio", "out"})
        if (arguments.value(name) == "-")
            return name;
    return std::nullopt;
}

// The wanted ratio from the options, with `line` in place of the option given "-".
std::variant<WantedRatio, Refusal> wanted_ratio(const Arguments& arguments, std::optional<std::string_view> line)
{
    // Without a line, a "-" is returned as typed and is read like any other text. With one, the
    // trimmed line takes its place, so a batch value passes the same checks as one typed on the
    // command line.
    const auto given = [&](const char* name) -> std::optional<std::string> {
        auto value = arguments.value(name);
        if (line && value == "-")
            return std::string(code::trimmed(*line));
        return value;
    };
    const auto ratio = given("ratio"), input = given("in"), output = given("out"), reference = given("ref"),
               adjust = given("adjust");
    // One form must be given, and --out must come with each form but --ratio. --in 5 --out 3.3
    // counts one form and passes; --ratio 0.5 --out 3 also counts one, but has both ratio and
    // output and is refused. Past this test, output can be dereferenced in the branches that use
    // it.
    const int forms = int(bool(ratio)) + int(bool(input)) + int(bool(reference)) + int(bool(adjust));
    if (forms != 1 || bool(ratio) == bool(output))
        return UsageError{forms_wanted};
    if (arguments.has("adj-current") && !adjust)
        return UsageError{"--adj-current goes with --adjust"};
    if (adjust) {
        const auto volts = read_volts("--adjust", *adjust);
        const auto out = read_volts("--out", *output);
        // The default is text so that it goes through the same reader as a typed current, and it
        // must match the help for --adj-current.
        const auto amps = read_amps("--adj-current", arguments.value("adj-current").value_or("0.00005"), true);
        // The three are looked at in the order reference, output, current, so with several bad
        // values the first of these is the one reported.
        for (const auto* value : {&volts, &out, &amps})
            if (const auto* bad = std::get_if<code::BadValue>(value))
                return *bad;
        const code::Decimal reference_volts = std::get<code::Decimal>(volts), out_volts = std::get<code::Decimal>(out);
        // Vout = V (1 + R2/R1) + Iadj R2 is above V for any R2 above 0, so an output equal to the
        // reference or below it has no divider.
        if (compare(reference_volts, out_volts) >= 0)
            return code::BadValue{"--adjust " + code::quoted(*adjust) + " must be below --out " + code::quoted(*output)};
        // The ratio field carries the output voltage here: --adjust 1.25 --out 5 stores 5 as the
        // ratio and 1.25 as adjust. divided must therefore choose the adjust measure whenever
        // adjust is set.
        return WantedRatio{code::fraction_of(out_volts), std::nullopt, std::nullopt, std::nullopt, reference_volts,
                           std::get<code::Decimal>(amps)};
    }
    if (ratio) {
        const auto value = code::parse_quantity(*ratio, code::Quantity::ratio);
        if (const auto* bad = std::get_if<code::BadValue>(&value))
            return code::BadValue{"--ratio: " + bad->message};
        const auto* wanted = std::get_if<code::Decimal>(&value);
        // Both ends are left out: a ratio of 0 would need R2 to be 0, and a ratio of 1 would need
        // R1 to be 0. Decimal{1, 0} is the number 1.
        if (wanted->significand == 0
            || compare(*wanted, code::Decimal{1, 0}) >= 0)
            return code::BadValue{"--ratio: " + code::quoted(*ratio)
                                  + " is not a ratio: expected a number above 0 and below 1, such as 0.25"};
        // Dividing by 1 only turns the decimal into a fraction; the typed decimal goes along as
        // given.
        return WantedRatio{code::quotient(*wanted, code::Decimal{1, 0}), std::nullopt, std::nullopt, *wanted};
    }
    // With --ratio and --adjust dealt with above, exactly one of input and reference is set, so
    // the other can be dereferenced when input is empty.
    const bool from_input = bool(input);
    const std::string& source_text = from_input ? *input : *reference;
    const auto source = read_volts(from_input ? "--in" : "--ref", source_text);
    const auto out = read_volts("--out", *output);
    for (const auto* volts : {&source, &out})
        if (const auto* bad = std::get_if<code::BadValue>(volts))
            return *bad;
    const code::Decimal source_volts = std::get<code::Decimal>(source), out_volts = std::get<code::Decimal>(out);
    if (from_input) {
        // The comparison is turned round between the two forms: with --in the output is the
        // smaller voltage, with --ref it is the larger. Equal voltages are refused in both, as
        // they would give a ratio of 1.
        if (compare(out_volts, source_volts) >= 0)
            return code::BadValue{"--out " + code::quoted(*output) + " must be below --in " + code::quoted(source_text)};
        // --in 5 --out 3.3 gives 3.3/5 = 0.66. volts is the 5 V input, since the whole divider
        // stands across it.
        return WantedRatio{code::quotient(out_volts, source_volts), to_double(source_volts), std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, source_volts};
    }
    if (compare(source_volts, out_volts) >= 0)
        return code::BadValue{"--ref " + code::quoted(source_text) + " must be below --out " + code::quoted(*output)};
    // --ref 0.8 --out 3.3 gives 0.8/3.3, about 0.242. volts is the 3.3 V output here, because the
    // divider runs from the output to ground.
    return WantedRatio{code::quotient(source_volts, out_volts), std::nullopt, to_double(source_volts), std::nullopt,
                       std::nullopt, std::nullopt, out_volts};
}

// --total or --current: a second aim, the same for every line.
struct SecondAim {
    // One of the two at most is set. With neither, the search has no second aim and run_divider
    // does not change the default count.
    std::optional<code::Decimal> total, current;
};

// Reads the second aim as typed and leaves a current as a current: turning it into a resistance
// needs the voltage, which in a batch may come from the line. divided does that step.
std::variant<SecondAim, Refusal> second_aim(const Arguments& arguments)
{
    const auto total = arguments.value("total"), current = arguments.value("current");
    if (total && current)
        return UsageError{"--total and --current are two ways to ask the same: give one of them"};
    // A ratio alone has no voltage, and R1 + R2 = V/I cannot be worked out without one.
    if (current && arguments.has("ratio"))
        return UsageError{"--current needs a voltage: give --in, --ref or --adjust, or --total in its place"};
    SecondAim aim;
    if (total) {
        const auto ohms = read_resistance("--total", *total);
        if (const auto* bad = std::get_if<code::BadValue>(&ohms))
            return *bad;
        if (std::get<code::Decimal>(ohms).significand == 0)
            return code::BadValue{"--total must be above 0 Ω"};
        aim.total = std::get<code::Decimal>(ohms);
    }
    if (current) {
        // With --in and --ref, divided divides the voltage by this current, so a zero must not get
        // past read_amps.
        const auto amps = read_amps("--current", *current, false);
        if (const auto* bad = std::get_if<code::BadValue>(&amps))
            return *bad;
        aim.current = std::get<code::Decimal>(amps);
    }
    return aim;
}

// --r1 or --r2: which side is held, as an index into the parts, which gain
// one of that value (so that the other side uses only what it had).
struct Held {
    // Neither or one is set. An index holds only for the list as held_resistor left it; adding,
    // removing or reordering parts afterwards would make it point at another part.
    std::optional<std::size_t> r1, r2;
};

// Changes parts when a resistor is held, so it must run before the search is built from them. With
// neither option it returns an empty Held and leaves the parts alone.
std::variant<Held, Refusal> held_resistor(const Arguments& arguments, ChosenParts& parts)
{
    const auto r1 = arguments.value("r1"), r2 = arguments.value("r2");
    if (r1 && r2)
        return UsageError{"--r1 and --r2 hold one resistor each: give one of them, and the search finds the other"};
    if (!r1 && !r2)
        return Held{};
    const auto value = read_resistance(r1 ? "--r1" : "--r2", r1 ? *r1 : *r2);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return *bad;
    const code::Decimal ohms = std::get<code::Decimal>(value);
    if (ohms.significand == 0)
        return code::BadValue{std::string(r1 ? "--r1" : "--r2") + " must be above 0 Ω"};
    std::vector<code::Part> all = parts.bin.parts;
    // The part is added even if the list has one of that value already. With one 10k in stock and
    // --r1 10k, the held part takes the added one and the 10k in stock is still free for R2.
    all.push_back({ohms, 1});
    parts.bin.parts = code::merged_parts(std::move(all));
    // The place is looked up after the merge, because the added part need not be last in the
    // merged list. The index is right only as long as merged_parts keeps an entry of this value.
    const auto at = std::find_if(parts.bin.parts.begin(), parts.bin.parts.end(),
                                 [&](const code::Part& part) { return code::compare(part.ohms, ohms) == 0; });
    const std::size_t index = std::size_t(at - parts.bin.parts.begin());
    return r1 ? Held{index, std::nullopt} : Held{std::nullopt, index};
}

// One wanted ratio's answer, and a note when no divider of the parts reaches it.
LineAnswer divided(const ChosenParts& parts, code::DividerSearch& search, const WantedRatio& w, const SecondAim& second,
                   const Held& held, int count, bool json)
{
    code::DividerAim aim;
    // adjust is tested first, then reference. Both --ratio and --in end in the ratio measure, so
    // --in is judged by its ratio and not by its output voltage.
    aim.measure = w.adjust      ? code::DividerMeasure::adjust
                  : w.reference ? code::DividerMeasure::output
                                : code::DividerMeasure::ratio;
    aim.wanted = w.ratio;
    if (w.adjust) {
        aim.reference = *w.adjust;
        aim.adj_current = *w.adj_current;
    }
    aim.held_r1 = held.r1;
    aim.held_r2 = held.r2;
    // A total is used as given. A current with --adjust is the one through R1 and is passed on as
    // it is; any other becomes a total by Ohm's law, so --in 5 --current 0.001 aims at 5/0.001 =
    // 5000 Ω.
    if (second.total)
        aim.total_ohms = code::fraction_of(*second.total);
    else if (second.current && w.adjust)
        aim.r1_amps = code::fraction_of(*second.current);
    else if (second.current)
        aim.total_ohms = code::quotient(*w.volts, *second.current);
    // The initialisers go by position and must follow the order of DividerAnswer's fields. The
    // search gets the exact fractions in aim; the answer holds approximations of them.
    answers::DividerAnswer answer{approximate(w.ratio, 0), w.input, w.reference, parts.tolerance,
                                  parts.tolerance_percent, search.ranked(aim, {count}), w.given};
    if (aim.total_ohms)
        answer.total_aim = approximate(*aim.total_ohms, 0);
    if (aim.r1_amps)
        answer.r1_current_aim = approximate(*aim.r1_amps, 0);
    answer.held_r1 = held.r1;
    answer.held_r2 = held.r2;
    if (w.adjust) {
        answer.adjust = to_double(*w.adjust);
        answer.adj_current = to_double(*w.adj_current);
    }
    return {json ? answers::divider_json(parts.bin, answer) : answers::joined(answers::divider_lines(parts.bin, answer)),
            answers::divider_out_of_reach_note(parts.bin, answer)};
}

// Each step returns at its first refusal, so notes are written only once all the options have been
// accepted.
int run_divider(const Arguments& arguments, const Streams& streams)
{
    const auto batch = read_from_lines(arguments);
    // The options checked once, before any line is read.
    const auto wanted = wanted_ratio(arguments, batch ? std::optional<std::string_view>("0.5") : std::nullopt);
    // In a batch, 0.5 takes the line's place, so a bad value may be due to it alone: --ref 0.8
    // --out - compares 0.8 with 0.5 and is refused, though a line of 3.3 would pass. Only a usage
    // error, which no line can cure, ends the batch here; values are checked again with each line.
    if (const auto* refusal = std::get_if<Refusal>(&wanted); refusal && (!batch || std::holds_alternative<UsageError>(*refusal)))
        return refused(streams, *refusal);
    // An adjustable regulator's R1 carries its minimum load: a megohm there is of no use.
    const bool adjustable = arguments.has("adjust");
    // Not const, because held_resistor may add a part. The limits must match the help: 1 kΩ to 1
    // MΩ, or 100 Ω to 100 kΩ with --adjust.
    auto chosen = chosen_parts(arguments, adjustable ? "100" : "1k", adjustable ? "100k" : "1M", streams.in);
    if (const auto* refusal = std::get_if<Refusal>(&chosen))
        return refused(streams, *refusal);
    const auto second = second_aim(arguments);
    if (const auto* refusal = std::get_if<Refusal>(&second))
        return refused(streams, *refusal);
    const SecondAim& also = std::get<SecondAim>(second);
    // With a second aim the answers are a front to choose from: five unless told.
    const auto count = arguments.has("count") || !(also.total || also.current) ? answers_wanted(arguments)
                                                                              : code::Outcome<int>(5);
    if (const auto* bad = std::get_if<code::BadValue>(&count))
        return refused(streams, *bad);
    ChosenParts& parts = std::get<ChosenParts>(chosen);
    // Must come before the search below, which is built from the parts with the held one among
    // them.
    const auto holding = held_resistor(arguments, parts);
    if (const auto* refusal = std::get_if<Refusal>(&holding))
        return refused(streams, *refusal);
    const Held& held = std::get<Held>(holding);
    report_notes(streams, parts);
    const bool json = arguments.has("json");
    // One search for every line: the parts are the same for each.
    code::DividerSearch search(parts.bin);
    if (batch)
        return run_batch(streams, json, [&](std::string_view line) -> code::Outcome<LineAnswer> {
            const auto asked = wanted_ratio(arguments, line);
            // A batch line can fail only with a BadValue, so the message of either kind of refusal
            // is put into one.
            if (const auto* refusal = std::get_if<Refusal>(&asked))
                return std::visit([](const auto& why) { return code::BadValue{why.message}; }, *refusal);
            LineAnswer done = divided(parts, search, std::get<WantedRatio>(asked), also, held, std::get<int>(count), json);
            if (!json)
                // In text, each line's answer under it, so that they read apart.
                done.text = std::string(code::trimmed(line)) + ":\n" + done.text;
            return done;
        });
    // Without a batch, a refusal of either kind has returned above, so wanted holds a WantedRatio
    // here.
    return answer_once(streams, divided(parts, search, std::get<WantedRatio>(wanted), also, held, std::get<int>(count), json));
}

} // namespace

// Takes no operands: the values come through options, and a batch is asked for by "-" as the value
// of --ratio or --out.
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
