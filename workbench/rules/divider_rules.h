// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "workbench/rules/question.h"

// The "Divider" page: the resistor pair (and trio) for a ratio, a pair of
// voltages or a regulator's output, as `vellisk divider` finds it.
namespace vellisk::workbench {

enum class DividerForm { ratio, input_output, feedback_pin, adjust_pin };

// The page's list of forms, in this order.
inline constexpr std::string_view divider_form_names[] = {"Ratio", "Input and output", "Regulator (feedback pin)",
                                                          "Regulator (adjust pin)"};

struct DividerInputs {
    DividerForm form = DividerForm::ratio;
    std::string ratio, input, output, reference, adjust_current;
    std::string total;          // an aim for R1+R2; empty for none
    std::string current;        // an aim for the divider's current; empty for none
    std::string r1, r2;         // a resistor held at a value the user has; empty for none
    std::string exclude;        // values left out, separated by spaces or commas
    std::string tolerance;      // empty: the parts' own
    std::string source = "E24"; // a series, or my_parts_source
    std::string min, max;
    std::string stock_file;
    int count = 1; // answers for each number of parts, best first
};

Question divider_question(const DividerInputs& inputs);

// Which field each of divider's options is typed in.
std::span<const OptionField> divider_fields();

// Which of the page's fields a form uses: the others are shown disabled.
bool divider_uses(DividerForm form, std::string_view field);

} // namespace vellisk::workbench
