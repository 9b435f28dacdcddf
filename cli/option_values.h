// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/part_code/e_series.h"
#include "resistor_code/numbers/outcome.h"

// What the values of the commands' options may be. Each refusal names the
// option or the value, so the user knows which to mend.
namespace vellisk::cli {

// --series: "E24" or "e24"; refused with the series there are.
code::Outcome<code::ESeries> read_series(const std::string& text);

// A resistance, as an operand is written; a refusal starts with the option: "--min: ...".
code::Outcome<code::Decimal> read_resistance(const char* option, const std::string& text);

// Volts: a number as a resistance is written (5, 3.3, 3300m, 3.3e0), then "V"
// if you like, or V as the decimal point (3V3); above 0.
code::Outcome<code::Decimal> read_volts(const char* option, const std::string& text);

// Amperes: a number as volts are written, then "A" if you like; above 0, or 0 too when `zero_allowed`.
code::Outcome<code::Decimal> read_amps(const char* option, const std::string& text, bool zero_allowed);

} // namespace vellisk::cli
