// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/find_rules.h"

#include "resistor_code/numbers/value_text.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

namespace {

// Builds the arguments of a `combine` command from the page's inputs, or a prompt when the target
// is blank or the user's own list has no file. The table ties each option to its field, with
// --series and --stock sharing one because a single list chooses between them.
constexpr OptionField find_option_fields[] = {
    {"--parts", names::find_parts},     {"--series", names::find_series},
    {"--min", names::find_min},         {"--max", names::find_max},
    {"--exclude", names::find_exclude}, {"--tolerance", names::find_tolerance},
    {"--stock", names::find_series},    {"--count", names::find_count},
};

bool blank_text(const std::string& text) { return code::trimmed(text).empty(); }

} // namespace

std::span<const OptionField> find_fields() { return find_option_fields; }

Question find_question(const FindInputs& inputs)
{
    if (blank_text(inputs.target))
        return {{}, "Type the value you want."};
    // The source is matched by its exact text, so the page's list entry and my_parts_source must
    // stay identical.
    const bool own_parts = inputs.source == my_parts_source;
    if (own_parts && inputs.stock_file.empty())
        return {{}, "Add parts on the My parts page first."};
    // The target is the operand and comes straight after the command name; a target of "4k7" with
    // 3 parts gives: combine 4k7 --parts 3.
    std::vector<std::string> arguments{"combine", std::string(code::trimmed(inputs.target)), "--parts",
                                       std::to_string(inputs.parts)};
    if (own_parts) {
        arguments.insert(arguments.end(), {"--stock", inputs.stock_file});
    } else {
        arguments.insert(arguments.end(), {"--series", inputs.source});
        // The limits go only with a series; with the user's own parts they are ignored.
        if (!blank_text(inputs.min))
            arguments.insert(arguments.end(), {"--min", std::string(code::trimmed(inputs.min))});
        if (!blank_text(inputs.max))
            arguments.insert(arguments.end(), {"--max", std::string(code::trimmed(inputs.max))});
    }
    for (const std::string& value : listed_words(inputs.exclude))
        arguments.insert(arguments.end(), {"--exclude", value});
    // Adds one more --exclude after the listed ones, so both can apply together.
    if (inputs.not_target)
        arguments.insert(arguments.end(), {"--exclude", std::string(code::trimmed(inputs.target))});
    if (inputs.count > 1)
        arguments.insert(arguments.end(), {"--count", std::to_string(inputs.count)});
    if (!blank_text(inputs.tolerance))
        arguments.insert(arguments.end(), {"--tolerance", std::string(code::trimmed(inputs.tolerance))});
    return {arguments, {}};
}

} // namespace vellisk::workbench
