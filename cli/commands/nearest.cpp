// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk nearest VALUE`: the standard values of a series just below and
// above a value, and the nearer of the two.
#include <string_view>

#include "answers/nearest_answer.h"
#include "cli/batch.h"
#include "cli/command_list.h"
#include "cli/option_values.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

// Finds the standard values on either side of a resistance in one series. run_nearest settles the
// series once and refuses a bad name before it reads a value; nearest_answer then looks up the
// operand or each batch line in it.
constexpr OptionRow nearest_options[] = {
    json_option,
    {"series", "SERIES", "E3, E6, E12, E24 (default), E48, E96 or E192."},
};

// For 4.5k in E96 the neighbours are 4.42k and 4.53k, and 4.53k is the nearer. Text that is no
// value returns before the lookup.
code::Outcome<LineAnswer> nearest_answer(std::string_view word, code::ESeries series, bool json)
{
    const auto value = code::parse_value(word);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return *bad;
    return answered(code::nearest(series, std::get<code::Decimal>(value)), [&](const code::Nearest& answer) {
        return json ? answers::nearest_json(series, answer) : answers::nearest_text(series, answer);
    });
}

int run_nearest(const Arguments& arguments, const Streams& streams)
{
    const bool json = arguments.has("json");
    // The default goes through read_series like a typed name, so there is one path to check; it
    // must match the default in the help.
    const auto read = read_series(arguments.value("series").value_or("E24"));
    if (const auto* bad = std::get_if<code::BadValue>(&read))
        return refused(streams, *bad);
    const code::ESeries series = std::get<code::ESeries>(read);
    if (reads_lines(arguments.operands))
        return run_batch(streams, json, [&](std::string_view line) { return nearest_answer(line, series, json); });
    // Reads operands[0] without a check, so one operand must be present by now.
    return answer_once(streams, nearest_answer(arguments.operands[0], series, json));
}

} // namespace

constexpr CommandRow nearest_command{
    .name = "nearest",
    .summary = "The standard values just below and above a value.",
    .operands = "VALUE",
    .operands_help = "A resistance, or - to read one per line.",
    .wanted = "one value",
    .example = "vellisk nearest 4.5k --series E96",
    .options = nearest_options,
    .run = run_nearest,
};

} // namespace vellisk::cli
