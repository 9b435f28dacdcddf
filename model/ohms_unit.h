// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace vellisk {

// The unit word an abbreviated resistance ends in, and what the value is
// divided by for it.
struct OhmsUnit {
    double divisor;
    std::string_view word; // begins with a space: " Kilo Ohms"

    friend bool operator==(const OhmsUnit&, const OhmsUnit&) = default;
};

// The highest step a value reaches wins: Kilo from 1000, Mega from 1 000 000,
// Giga from `giga_from` (1 000 000 or more), which is where the two converters
// differ. A value above 999 that reaches no step has no unit; any other value
// is in plain Ohms.
std::optional<OhmsUnit> ohms_unit(double value, double giga_from);

} // namespace vellisk
