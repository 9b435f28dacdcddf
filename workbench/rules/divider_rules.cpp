// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/divider_rules.h"

#include <utility>

#include "resistor_code/numbers/value_text.h"
#include "workbench/rules/find_rules.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

namespace {

// Turns the divider form's fields into the argument list of a `divider` command, or into a prompt
// when something needed is absent. The table ties options to the fields they are typed in; two
// options may share a field, as --ref and --adjust do. divider_question() builds the arguments
// from the chosen form, while divider_uses() tells which fields that form reads. The two must
// agree, or a field would be enabled yet ignored.
constexpr OptionField divider_option_fields[] = {
    {"--ratio", names::div_ratio},  {"--in", names::div_in},         {"--out", names::div_out},
    {"--ref", names::div_ref},      {"--adjust", names::div_ref},    {"--adj-current", names::div_adj_current},
    {"--total", names::div_total},  {"--series", names::div_series}, {"--stock", names::div_series},
    {"--min", names::div_min},      {"--max", names::div_max},       {"--count", names::div_count},
    {"--current", names::div_current}, {"--r1", names::div_r1},      {"--r2", names::div_r2},
    {"--exclude", names::div_exclude}, {"--tolerance", names::div_tolerance},
};

std::string clean(const std::string& text) { return std::string(code::trimmed(text)); }

// The voltages or ratio a form needs, as option and field, with what the
// page says while the field is empty.
struct Needed {
    const char* option;
    // Points into the caller's DividerInputs, so a Needed must not outlive the call that made it.
    const std::string* text;
    const char* waiting;
};

} // namespace

std::span<const OptionField> divider_fields() { return divider_option_fields; }

bool divider_uses(DividerForm form, std::string_view field)
{
    // Each case lists the fields to exclude; a field not named, including one added later, counts
    // as used.
    switch (form) {
    case DividerForm::ratio:
        return field != names::div_in && field != names::div_out && field != names::div_ref
               && field != names::div_adj_current && field != names::div_total && field != names::div_current;
    case DividerForm::input_output:
        return field != names::div_ratio && field != names::div_ref && field != names::div_adj_current;
    case DividerForm::feedback_pin:
        return field != names::div_ratio && field != names::div_in && field != names::div_adj_current;
    case DividerForm::adjust_pin:
        return field != names::div_ratio && field != names::div_in;
    }
    // Reached only for a value outside the four forms.
    return true;
}

Question divider_question(const DividerInputs& inputs)
{
    // The order here is both the order of the prompts and the order of the arguments.
    std::vector<Needed> needed;
    switch (inputs.form) {
    case DividerForm::ratio:
        needed = {{"--ratio", &inputs.ratio, "Type the ratio R2/(R1+R2) you want."}};
        break;
    case DividerForm::input_output:
        needed = {{"--in", &inputs.input, "Type the input voltage."},
                  {"--out", &inputs.output, "Type the output voltage you want."}};
        break;
    case DividerForm::feedback_pin:
        needed = {{"--ref", &inputs.reference, "Type the regulator's reference voltage."},
                  {"--out", &inputs.output, "Type the output voltage you want."}};
        break;
    case DividerForm::adjust_pin:
        needed = {{"--adjust", &inputs.reference, "Type the regulator's reference voltage."},
                  {"--out", &inputs.output, "Type the output voltage you want."}};
        break;
    }
    std::vector<std::string> arguments{"divider"};
    for (const Needed& one : needed) {
        // The first empty field decides the prompt, and no arguments are returned with it. Text of
        // spaces alone counts as empty.
        if (code::trimmed(*one.text).empty())
            return {{}, one.waiting};
        // For the feedback pin, a reference of " 0.8" and an output of "3.3" give: divider --ref
        // 0.8 --out 3.3.
        arguments.insert(arguments.end(), {one.option, clean(*one.text)});
    }
    // The field may still hold text from another form, so the form is tested as well as the text.
    if (inputs.form == DividerForm::adjust_pin && !code::trimmed(inputs.adjust_current).empty())
        arguments.insert(arguments.end(), {"--adj-current", clean(inputs.adjust_current)});
    // A total or a current is left out for a bare ratio, matching the fields divider_uses() turns
    // off for that form.
    if (inputs.form != DividerForm::ratio && !code::trimmed(inputs.total).empty())
        arguments.insert(arguments.end(), {"--total", clean(inputs.total)});
    if (inputs.form != DividerForm::ratio && !code::trimmed(inputs.current).empty())
        arguments.insert(arguments.end(), {"--current", clean(inputs.current)});
    if (!code::trimmed(inputs.r1).empty())
        arguments.insert(arguments.end(), {"--r1", clean(inputs.r1)});
    if (!code::trimmed(inputs.r2).empty())
        arguments.insert(arguments.end(), {"--r2", clean(inputs.r2)});
    if (inputs.count > 1)
        arguments.insert(arguments.end(), {"--count", std::to_string(inputs.count)});
    // The source is either the user's parts or a series. With the user's parts, min and max are
    // ignored even when filled in.
    if (inputs.source == my_parts_source) {
        if (inputs.stock_file.empty())
            return {{}, "Add parts on the My parts page first."};
        // Passed untrimmed, since it is a file path and not typed text.
        arguments.insert(arguments.end(), {"--stock", inputs.stock_file});
    } else {
        arguments.insert(arguments.end(), {"--series", inputs.source});
        if (!code::trimmed(inputs.min).empty())
            arguments.insert(arguments.end(), {"--min", clean(inputs.min)});
        if (!code::trimmed(inputs.max).empty())
            arguments.insert(arguments.end(), {"--max", clean(inputs.max)});
    }
    // The option is repeated for each value: "1k, 2k2" becomes --exclude 1k --exclude 2k2.
    for (const std::string& value : listed_words(inputs.exclude))
        arguments.insert(arguments.end(), {"--exclude", value});
    if (!code::trimmed(inputs.tolerance).empty())
        arguments.insert(arguments.end(), {"--tolerance", clean(inputs.tolerance)});
    return {std::move(arguments), {}};
}

} // namespace vellisk::workbench
