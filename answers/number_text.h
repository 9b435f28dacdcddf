// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "resistor_code/numbers/decimal.h"

// How the answers write figures that are not exact values: signed percents,
// six significant digits, SI prefixes, and counts of parts. Never through
// printf: the locale's decimal comma must not reach an answer.
namespace vellisk::answers {

// Past this many percent either way an error says only that it is far off:
// the figure would be a long row of digits that tells no more.
inline constexpr double far_off_percent = 1000;

// With its sign and `decimals` decimals; anything that rounds to zero is
// "+0.00": "+4.44", "-0.08". "far off" past ±far_off_percent.
std::string signed_percent(double percent, int decimals);

// Two decimals, more for a small one so that it does not read as 0: "+4.44",
// "-0.08", "+0.00012", "+1.2e-9"; "far off" past ±far_off_percent.
std::string percent_text(double percent);

// An answer's error as its lines say it: "+4.44 %", or "far off".
std::string error_text(double percent);

// Six significant digits, no exponent: "0.319728", "1.59864".
std::string six_digits(double value);

// With an SI prefix that leaves one to three integer digits: "340.136 µA", "1.59864 V".
std::string si_text(double value, const char* unit);

// A positive finite value rounded to `digits` significant digits (1 to 17),
// as an exact decimal for ohms_text: 4573.8, not 4573.799999999999.
code::Decimal rounded(double value, int digits);

// "1 part", "2 parts".
std::string parts_text(std::size_t count);

} // namespace vellisk::answers
