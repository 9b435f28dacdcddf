// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>

#include "resistor_code/numbers/value_text.h"

namespace vellisk::code {

// A value as a user writes it ("4k7", "2.2M"), for the tables of cases.
inline Decimal value(const char* text) { return std::get<Decimal>(parse_value(text)); }

} // namespace vellisk::code
