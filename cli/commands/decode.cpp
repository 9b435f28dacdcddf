// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk decode BAND...`: colour bands, read from both ends, or an SMD
// marking, to value, tolerance and range.
#include <string_view>
#include <vector>

#include "answers/decode_answer.h"
#include "cli/batch.h"
#include "cli/command_list.h"
#include "resistor_code/part_code/iec_colours.h"

namespace vellisk::cli {

namespace {

constexpr OptionRow decode_options[] = {json_option};

// One word that is not a colour is a marking; colours read as bands, from both ends.
code::Outcome<LineAnswer> decoded(const std::vector<std::string_view>& words, bool json)
{
    if (words.size() == 1 && !code::colour_named(words[0]))
        return answered(code::read_marking(words[0]), [&](const std::vector<code::MarkingReading>& readings) {
            return json ? answers::marking_json(words[0], readings) : answers::marking_text(readings);
        });
    return answered(code::decode_both_ends(words), [&](const code::BothEnds& both) {
        return json ? answers::both_ends_json(both) : answers::joined(answers::both_ends_lines(both));
    });
}

int run_decode(const Arguments& arguments, const Streams& streams)
{
    const bool json = arguments.has("json");
    if (reads_lines(arguments.operands))
        return run_batch(streams, json, [&](std::string_view line) { return decoded(words_of(line), json); });
    // The words of every operand, so that " 472" or "yellow violet red gold" in
    // one argument reads as the same line of a batch does.
    std::vector<std::string_view> words;
    for (const std::string& operand : arguments.operands)
        for (const std::string_view word : words_of(operand))
            words.push_back(word);
    return answer_once(streams, decoded(words, json));
}

} // namespace

constexpr CommandRow decode_command{
    .name = "decode",
    .summary = "Colour bands, or an SMD marking, to value, tolerance and range.",
    .operands = "BAND...",
    .operands_help = "3 to 6 colour names (also read from the other end; none for a missing tolerance band), "
                     "or one SMD marking such as 472, 1002, 4R7 or 01C, or - to read one code per line.",
    .wanted = "colour bands",
    .min_operands = 1,
    .max_operands = unlimited_operands,
    .example = "vellisk decode yellow violet red gold",
    .options = decode_options,
    .run = run_decode,
};

} // namespace vellisk::cli
