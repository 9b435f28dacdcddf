// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"

namespace vellisk::code {

struct Decoded {
    Decimal ohms;
    Decimal tolerance_percent;
    Decimal min_ohms;
    Decimal max_ohms;
    std::optional<int> tcr_ppm_per_kelvin;
};

// 3 bands: two digits and a multiplier (20 %); 4: two digits, multiplier,
// tolerance; 5: three digits, multiplier, tolerance; 6: as 5 plus the
// temperature coefficient. Colour names in any case. The tolerance band may
// be "none", a band that is not there (20 %): "brown black black red none"
// is a 5-band part's code with its last band missing.
Outcome<Decoded> decode(const std::vector<std::string_view>& bands);

// ohms x (1 - percent/100) and ohms x (1 + percent/100), exact, for a
// tolerance of a band, a marking or a series: below 100 with at most two
// decimals, and ohms of a code's few significant digits.
std::pair<Decimal, Decimal> tolerance_range(Decimal ohms, Decimal percent);

// "none" in any case: the word for a missing tolerance band.
bool names_no_band(std::string_view word);

} // namespace vellisk::code
