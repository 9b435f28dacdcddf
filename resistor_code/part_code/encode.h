// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"
#include "resistor_code/part_code/iec_colours.h"

namespace vellisk::code {

using Bands = std::vector<Colour>;

struct Encoded {
    Decimal ohms;
    std::optional<Bands> bands4;
    std::optional<Bands> bands5;
    std::vector<std::string> smd; // markings_for(ohms)
};

// The value as `digits` digits (the first not 0) times a multiplier from the
// table, exactly; 0 ohm is a single black band. Nothing when it cannot be.
std::optional<Bands> bands_for(Decimal ohms, int digits);

// The 4-band and 5-band codes, with a tolerance band when a tolerance is
// given, and the SMD markings. A value that fits none of them, or a
// tolerance with no colour, is refused.
Outcome<Encoded> encode(Decimal ohms, std::optional<Decimal> tolerance_percent);

} // namespace vellisk::code
