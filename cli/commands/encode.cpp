// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk encode VALUE`: a value to its 4-band and 5-band colour codes and
// its SMD markings.
#include <optional>
#include <string_view>

#include "answers/encode_answer.h"
#include "cli/batch.h"
#include "cli/command_list.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

// Reads a resistance and prints its codes, with a tolerance band if one is asked for. run_encode
// reads the tolerance once, so a bad one is refused before any value is read. encoded then answers
// each value with that same tolerance, whether it is the operand or a batch line.
constexpr OptionRow encode_options[] = {
    json_option,
    {"tolerance", "P%", "Adds the tolerance band, e.g. 5%."},
};

// --tolerance, read once before any value: none, or the percentage.
code::Outcome<std::optional<code::Decimal>> tolerance_band(const std::optional<std::string>& text)
{
    // An empty optional is a good result here and means no tolerance was asked for; only a
    // BadValue is a failure.
    if (!text)
        return std::optional<code::Decimal>();
    // Tested before parsing, so that " -5%" gets a message about its sign; trimming first lets the
    // leading space through.
    if (code::trimmed(*text).starts_with('-'))
        return code::BadValue{"--tolerance: the tolerance must be positive, such as 5%"};
    const auto percent = code::parse_percent(*text);
    if (const auto* bad = std::get_if<code::BadValue>(&percent))
        return code::BadValue{"--tolerance: " + bad->message};
    return std::optional(std::get<code::Decimal>(percent));
}

code::Outcome<LineAnswer> encoded(std::string_view word, std::optional<code::Decimal> tolerance, bool json)
{
    const auto value = code::parse_value(word);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return *bad;
    // Two steps can fail: the text may not be a value, and encode may refuse a value that was
    // read. The lambda formats only a successful answer.
    return answered(code::encode(std::get<code::Decimal>(value), tolerance), [&](const code::Encoded& answer) {
        return json ? answers::encoded_json(answer) : answers::encoded_text(answer);
    });
}

int run_encode(const Arguments& arguments, const Streams& streams)
{
    const bool json = arguments.has("json");
    const auto read = tolerance_band(arguments.value("tolerance"));
    if (const auto* bad = std::get_if<code::BadValue>(&read))
        return refused(streams, *bad);
    // The outer outcome is known to be good here, but the optional inside may still be empty.
    const auto tolerance = std::get<std::optional<code::Decimal>>(read);
    if (reads_lines(arguments.operands))
        return run_batch(streams, json, [&](std::string_view line) { return encoded(line, tolerance, json); });
    return answer_once(streams, encoded(arguments.operands[0], tolerance, json));
}

} // namespace

constexpr CommandRow encode_command{
    .name = "encode",
    .summary = "A value to its 4-band and 5-band colour codes and SMD markings.",
    .operands = "VALUE",
    .operands_help = "A resistance, or - to read one per line.",
    .wanted = "one value",
    .example = "vellisk encode 4k7 --tolerance 5%",
    .options = encode_options,
    .run = run_encode,
};

} // namespace vellisk::cli
