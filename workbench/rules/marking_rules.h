// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "workbench/rules/question.h"

// The "Markings" and "Measured" pages: a code read (`vellisk decode`), a
// value's codes (`vellisk encode`), and a measured part judged (`vellisk measured`).
namespace vellisk::workbench {

// Band colours in words or an SMD marking, as typed: "yellow violet red gold", "4K7", "01C".
Question marking_question(const std::string& input);

// A value's 4- and 5-band codes and SMD markings, with the tolerance band's
// colour when a tolerance is given.
Question codes_question(const std::string& value, const std::string& tolerance = {});
std::span<const OptionField> codes_fields();

struct MeasuredInputs {
    std::string reading;
    std::string accuracy; // the meter's, empty for the command's default
    std::string code;     // bands or a marking, optional
    std::string series;   // the standard values it could be; empty for the command's default
};

Question measured_question(const MeasuredInputs& inputs);
std::span<const OptionField> measured_fields();

} // namespace vellisk::workbench
