// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ohms_unit.h"

namespace vellisk {

// The steps are tested from the largest down, so the first match is the highest. 999.5 reaches
// none and gives nullopt; 999 is plain Ohms.
std::optional<OhmsUnit> ohms_unit(double value, double giga_from)
{
    if (value >= giga_from)
        return OhmsUnit{1e9, " Giga Ohms"};
    if (value >= 1e6)
        return OhmsUnit{1e6, " Mega Ohms"};
    if (value >= 1e3)
        return OhmsUnit{1e3, " Kilo Ohms"};
    if (value > 999)
        return std::nullopt;
    return OhmsUnit{1, " Ohms"};
}

} // namespace vellisk
