// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"
#include "resistor_code/part_code/e_series.h"

namespace vellisk::code {

struct Nearest {
    Decimal ohms;
    Decimal below;
    Decimal above;
    Decimal nearest;
    double deviation_percent; // nearest against ohms
};

// The members of a decade list (three-digit values from 100 up, ascending)
// just below and just above a value, equal when it is one, and the nearer of
// the two: the smaller |member - value|, which is the deviation the answer
// prints, and the lower one exactly halfway. Every comparison is exact. The
// value must be above 0.
Nearest nearest_in(std::span<const int> decade, Decimal ohms);

Outcome<Nearest> nearest(ESeries series, Decimal ohms);

} // namespace vellisk::code
