// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resistor_code/numbers/decimal.h"

namespace vellisk::code {

// Whether a part of this value and tolerance is one a maker sells: its
// significant digits are in E24, or in the series its tolerance implies
// (E48 for 2 %, E96 for 1 %, E192 for 0.5 % and tighter). 0 Ω has no
// significant digits and is not.
bool is_standard_value(Decimal ohms, Decimal tolerance_percent);

} // namespace vellisk::code
