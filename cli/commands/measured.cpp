// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk measured READING [CODE...]`: a meter's reading of a part against
// its code, and the standard values it could be.
#include <string_view>
#include <vector>

#include "answers/measured_answer.h"
#include "cli/batch.h"
#include "cli/command_list.h"
#include "cli/option_values.h"
#include "resistor_code/numbers/value_text.h"
#include "resistor_code/part_code/iec_colours.h"

namespace vellisk::cli {

namespace {

// Compares a meter's reading with the code on a part, if there is one, and lists the standard
// values the part could be. question reads the accuracy and the series once, and measured_answer
// applies them to each list of words. run_measured makes that list in two ways: a batch line is
// split into words, while the first operand of a command line is kept whole.
constexpr OptionRow measured_options[] = {
    json_option,
    {"accuracy", "P%", "The meter's accuracy, 0 to 50 % (default 1 %)."},
    {"series", "SERIES", "The standard values it could be: E3, E6, E12, E24, E48, E96 or E192 (default E24 and E96).",
     true},
};

// What stays the same for each reading. The accuracy is in percent, and series is never empty once
// question has returned.
struct Question {
    code::Decimal accuracy;
    std::vector<code::ESeries> series;
};

code::Outcome<Question> question(const Arguments& arguments)
{
    // Decimal{1, 0} is 1, the default accuracy of 1 % that the help states.
    Question asked{{1, 0}, {}};
    if (const auto accuracy = arguments.value("accuracy")) {
        const auto percent = code::parse_percent(*accuracy);
        if (const auto* bad = std::get_if<code::BadValue>(&percent))
            return code::BadValue{"--accuracy: " + bad->message};
        asked.accuracy = std::get<code::Decimal>(percent);
    }
    // --series may be given several times; the names are kept in the order given, and the first
    // bad one ends the reading.
    for (const std::string& name : arguments.values("series")) {
        const auto series = read_series(name);
        if (const auto* bad = std::get_if<code::BadValue>(&series))
            return code::BadValue{"--series: " + bad->message};
        asked.series.push_back(std::get<code::ESeries>(series));
    }
    // The defaults stand in only when no series was named: --series E12 alone searches E12, not
    // E24 and E96 as well.
    if (asked.series.empty())
        asked.series = {code::ESeries::E24, code::ESeries::E96};
    return asked;
}

// The reading, then the code's words if any.
code::Outcome<LineAnswer> measured_answer(const std::vector<std::string_view>& words, const Question& asked, bool json)
{
    if (words.empty())
        return code::BadValue{"no reading: expected a reading, then the code if there is one, such as 4.62k yellow "
                              "violet red gold"};
    // "4.7 kΩ" typed as two words is one reading: a second word that only
    // completes the first, a prefix or a unit, belongs to it.
    std::string text(words[0]);
    std::size_t code_from = 1;
    // The pair is joined only if it parses as a value. "4.7 kΩ yellow violet red" gives the
    // reading "4.7 kΩ", and the code starts at word 2. In "4.62k yellow violet red" the second
    // word is a colour, so nothing is joined and the code starts at word 1.
    if (words.size() > 1 && !code::colour_named(words[1])) {
        const std::string joined = text + " " + std::string(words[1]);
        if (std::holds_alternative<code::Decimal>(code::parse_value(joined))) {
            text = joined;
            code_from = 2;
        }
    }
    const auto reading = code::parse_value(text);
    if (const auto* bad = std::get_if<code::BadValue>(&reading))
        return *bad;
    // Left empty when no words follow the reading, so that "no code" differs from a code of no
    // words. The views point into the caller's text, which must outlive this call.
    std::optional<std::vector<std::string_view>> code;
    if (words.size() > code_from)
        code.emplace(words.begin() + std::ptrdiff_t(code_from), words.end());
    return answered(code::measured(std::get<code::Decimal>(reading), asked.accuracy, asked.series, code),
                    [&](const code::Measured& answer) {
                        return json ? answers::measured_json(answer)
                                    : answers::joined(answers::measured_lines(answer, asked.series));
                    });
}

int run_measured(const Arguments& arguments, const Streams& streams)
{
    const bool json = arguments.has("json");
    const auto asked = question(arguments);
    if (const auto* bad = std::get_if<code::BadValue>(&asked))
        return refused(streams, *bad);
    // From here on the name question means this local and hides the function, which has already
    // been called above.
    const Question& question = std::get<Question>(asked);
    if (reads_lines(arguments.operands))
        return run_batch(streams, json,
                         [&](std::string_view line) { return measured_answer(words_of(line), question, json); });
    // The first operand is the reading however it is written ("4.7 kΩ");
    // the code's words are split as decode splits them.
    std::vector<std::string_view> words{arguments.operands[0]};
    // Starts at 1 because operand 0 is in the list already. Splitting the others makes "yellow
    // violet red" in one argument the same as three arguments.
    for (std::size_t i = 1; i < arguments.operands.size(); ++i)
        for (const std::string_view word : words_of(arguments.operands[i]))
            words.push_back(word);
    return answer_once(streams, measured_answer(words, question, json));
}

} // namespace

constexpr CommandRow measured_command{
    .name = "measured",
    .summary = "A part a meter read: within its code's tolerance or not, and what it could be.",
    .operands = "READING [CODE...]",
    .operands_help = "The meter's reading, then the part's colour bands from band 1 (3 to 6) or its SMD marking, "
                     "if it has one; or - to read one such line per line.",
    .wanted = "a reading",
    .min_operands = 1,
    .max_operands = unlimited_operands,
    .example = "vellisk measured 4.62k yellow violet red gold",
    .options = measured_options,
    .run = run_measured,
};

} // namespace vellisk::cli
