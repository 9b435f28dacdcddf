// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/marking_rules.h"

#include "resistor_code/numbers/value_text.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

namespace {

// Builds three questions from typed text: decoding a marking, encoding a value, and comparing a
// meter reading with a part's code. Each returns a prompt while its main input is empty, and
// otherwise a command name, its operands and then its options. The tables tie options to fields
// for the two questions that have options.
constexpr OptionField measured_option_fields[] = {{"--accuracy", names::meas_accuracy},
                                                  {"--series", names::meas_series}};
constexpr OptionField codes_option_fields[] = {{"--tolerance", names::mark_tolerance}};

} // namespace

Question marking_question(const std::string& input)
{
    std::vector<std::string> words = listed_words(input);
    // Input made only of separators yields no words and gets the prompt too.
    if (words.empty())
        return {{}, "Type band colours (yellow violet red gold) or an SMD marking (472)."};
    // Each word is its own argument: "yellow violet" becomes decode yellow violet.
    words.insert(words.begin(), "decode");
    return {std::move(words), {}};
}

Question codes_question(const std::string& value, const std::string& tolerance)
{
    if (code::trimmed(value).empty())
        return {{}, "Type a value to see its codes."};
    std::vector<std::string> arguments{"encode", std::string(code::trimmed(value))};
    if (!code::trimmed(tolerance).empty())
        arguments.insert(arguments.end(), {"--tolerance", std::string(code::trimmed(tolerance))});
    return {std::move(arguments), {}};
}

std::span<const OptionField> codes_fields() { return codes_option_fields; }

Question measured_question(const MeasuredInputs& inputs)
{
    if (code::trimmed(inputs.reading).empty())
        return {{}, "Type what the meter reads."};
    std::vector<std::string> arguments{"measured", std::string(code::trimmed(inputs.reading))};
    // The code may be empty, leaving the reading as the only operand. Its words must follow the
    // reading.
    for (std::string& word : listed_words(inputs.code))
        arguments.push_back(std::move(word));
    if (!code::trimmed(inputs.accuracy).empty())
        arguments.insert(arguments.end(), {"--accuracy", std::string(code::trimmed(inputs.accuracy))});
    if (!code::trimmed(inputs.series).empty())
        arguments.insert(arguments.end(), {"--series", std::string(code::trimmed(inputs.series))});
    return {std::move(arguments), {}};
}

std::span<const OptionField> measured_fields() { return measured_option_fields; }

} // namespace vellisk::workbench
