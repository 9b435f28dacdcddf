// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "resistor_code/numbers/decimal.h"

// The standard values of IEC 60063, one decade each, as the first three
// significant digits: E24's 4.7 is 470, E96's 1.02 is 102.
namespace vellisk::code {

enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr ESeries all_series[] = {ESeries::E3, ESeries::E6, ESeries::E12, ESeries::E24,
                                         ESeries::E48, ESeries::E96, ESeries::E192};

std::string_view series_name(ESeries series);

// "E24" or "e24".
std::optional<ESeries> series_named(std::string_view name);

// Ascending, from 100 to below 1000.
std::span<const int> series_values(ESeries series);

// The series' own tolerance in percent: E3 and E6 20, E12 10, E24 5, E48 2, E96 1, E192 0.5.
Decimal series_tolerance(ESeries series);

} // namespace vellisk::code
