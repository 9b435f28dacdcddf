// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk combine TARGET`: the series-parallel network of 1, 2, 3... parts
// nearest a value, from a series or a stock list.
#include <string>
#include <string_view>

#include "answers/combine_answer.h"
#include "cli/batch.h"
#include "cli/command_list.h"
#include "cli/parts_options.h"
#include "cli/search_stop.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

// Turns the options into one set of parts and one search, then asks that search for each target.
// run_combine reads the parts, the network size and the answer count in that order and refuses at
// the first bad one, so no target is tried with options half read. combined then answers one
// target, for the single operand and for each batch line alike. It returns a bad target as a
// BadValue, and the caller goes on to report it.
constexpr OptionRow combine_options[] = {
    json_option,
    {"parts", "N", "Networks of 1 up to N parts, 1 to 4 (default 3)."},
    parts_series_option,
    {"min", "VALUE", "The smallest part (default 1 Ω)."},
    {"max", "VALUE", "The largest part (default 10 MΩ)."},
    exclude_option,
    stock_option,
    parts_tolerance_option,
    count_option,
};

code::Outcome<int> parts_wanted(const std::optional<std::string>& text)
{
    if (!text)
        return 3;
    // One character is accepted after trimming, so " 2 " gives 2, while "10", "04" and "+2" are
    // refused. The digit test comes first because the subtraction below is right only for a digit:
    // '4' - '0' is 4.
    const std::string_view word = code::trimmed(*text);
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '4')
        return word[0] - '0';
    return code::BadValue{"--parts " + code::quoted(*text) + ": expected a number of parts from 1 to 4"};
}

// One target's answer, and a note when no network reaches it.
code::Outcome<LineAnswer> combined(const ChosenParts& parts, code::NetworkSearch& search, int max_parts, int count,
                                   bool json, std::string_view text)
{
    const auto value = code::parse_value(text);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return *bad;
    const code::Decimal target = std::get<code::Decimal>(value);
    // The significand alone decides zero, whatever the exponent, so a zero target ends here and
    // does not reach the search.
    if (target.significand == 0)
        return code::BadValue{"the target must be above 0 Ω"};
    auto found = search.ranked(target, max_parts, {count, search_stop()});
    // Stopped by the window that ran it: nobody waits for this answer.
    if (code::stop_asked(search_stop()))
        return code::BadValue{"the search was stopped"};
    // found is moved into the answer and must not be read after this. The stop check stands before
    // it, so a search cut short is not presented as a result.
    const answers::CombineAnswer answer =
        answers::ranked_answer(target, max_parts, parts.tolerance, parts.tolerance_percent, std::move(found));
    return LineAnswer{json ? answers::combine_json(parts.bin, answer)
                           : answers::joined(answers::combine_lines(parts.bin, answer)),
                      answers::out_of_reach_note(parts.bin, answer)};
}

int run_combine(const Arguments& arguments, const Streams& streams)
{
    // "1" and "10M" are the defaults that the help for --min and --max states; change them
    // together.
    const auto chosen = chosen_parts(arguments, "1", "10M", streams.in);
    if (const auto* refusal = std::get_if<Refusal>(&chosen))
        return refused(streams, *refusal);
    const auto wanted = parts_wanted(arguments.value("parts"));
    if (const auto* bad = std::get_if<code::BadValue>(&wanted))
        return refused(streams, *bad);
    const auto count = answers_wanted(arguments);
    if (const auto* bad = std::get_if<code::BadValue>(&count))
        return refused(streams, *bad);
    const ChosenParts& parts = std::get<ChosenParts>(chosen);
    const int max_parts = std::get<int>(wanted);
    report_notes(streams, parts);
    const bool json = arguments.has("json");
    // One search for every target: the parts are the same for each.
    code::NetworkSearch search(parts.bin);
    if (reads_lines(arguments.operands))
        return run_batch(streams, json, [&](std::string_view line) {
            auto result = combined(parts, search, max_parts, std::get<int>(count), json, line);
            // A bad target gives a null pointer here and passes through unchanged. JSON is left as
            // it is, because a heading line would break it.
            if (auto* done = std::get_if<LineAnswer>(&result); done && !json)
                // In text, each target's lines under the target, so that they read apart.
                done->text = std::string(code::trimmed(line)) + ":\n" + done->text;
            return result;
        });
    // operands[0] is read without a check, so at least one operand must be there when run_combine
    // is called.
    return answer_once(streams, combined(parts, search, max_parts, std::get<int>(count), json, arguments.operands[0]));
}

} // namespace

constexpr CommandRow combine_command{
    .name = "combine",
    .summary = "The series-parallel network of 1, 2, 3... parts nearest a value.",
    .operands = "TARGET",
    .operands_help = "The resistance wanted, or - to read one per line.",
    .wanted = "one target value",
    .example = "vellisk combine 1234 --parts 4 --series E12",
    .options = combine_options,
    .run = run_combine,
};

} // namespace vellisk::cli
