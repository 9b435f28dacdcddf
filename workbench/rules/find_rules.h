// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "workbench/rules/question.h"

// The "Find a value" page: the network of 1 to 4 parts nearest a value, as
// `vellisk combine` finds it.
namespace vellisk::workbench {

// The page's source list reads "E3" ... "E192", then this.
inline constexpr std::string_view my_parts_source = "My parts";

struct FindInputs {
    std::string target;
    std::string source = "E24"; // a series, or my_parts_source
    std::string min, max;       // empty: the command's defaults
    int parts = 3;
    std::string exclude;        // values separated by spaces or commas
    bool not_target = false;    // leave the target's own value out
    std::string tolerance;      // empty: the parts' own
    int count = 1;              // answers for each number of parts, best first
    std::string stock_file;     // the saved list of "My parts"; empty when there is none
};

Question find_question(const FindInputs& inputs);

// Which field each of combine's options is typed in; the target is the operand.
std::span<const OptionField> find_fields();

} // namespace vellisk::workbench
