// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/outcome.h"
#include "resistor_code/part_code/e_series.h"
#include "resistor_code/part_code/encode.h"

// A part on the bench: a meter's reading of it, and what the part may be. A
// meter of accuracy P % that reads R says the true value lies from R(1 - P/100)
// to R(1 + P/100); a part is within its tolerance when its true value lies in
// its own range. Every comparison of two ranges is exact.
namespace vellisk::code {

// A meter's accuracy is below this: past it, a reading tells little of the
// part, and the standard values that might match it span decades.
inline constexpr Decimal max_accuracy_percent{5, 1};

// What the two ranges say: the meter's lies wholly inside the part's
// (within), the two do not meet (outside), or they overlap and the meter
// cannot tell (unsure).
enum class Verdict { within, outside, unsure };

// The words the answers use for each.
std::string_view verdict_words(Verdict verdict);

// A code's reading of the part against the meter.
struct CodeCheck {
    Decimal ohms;
    std::optional<Decimal> tolerance_percent; // none for a jumper, whose range is 0 Ω alone
    Decimal min_ohms, max_ohms;
    std::optional<double> deviation_percent; // the reading against ohms; none for 0 Ω
    Verdict verdict;
};

// A standard value whose own range (its series' tolerance) meets the meter's,
// with its colour codes at that tolerance; at 20 %, where there is no
// tolerance band, the codes end in none (see decode).
struct CouldBe {
    ESeries series;
    Decimal ohms;
    Decimal tolerance_percent;
    std::optional<std::vector<std::string_view>> bands4, bands5;
};

struct Measured {
    Decimal reading;
    Decimal accuracy_percent;
    double low_ohms, high_ohms;
    // One per reading of the code (an SMD marking may have two); none without a code.
    std::optional<std::vector<CodeCheck>> code;
    // Nearest the reading first; a value in two series comes once for each.
    std::vector<CouldBe> could_be;
};

// The reading at 0 to max_accuracy_percent (else refused), against the code
// when one is given (its words: 3 to 6 bands from band 1 as decode reads them,
// or one SMD marking; a bad code is refused as decode refuses it), and the
// standard values of `series` it could be.
Outcome<Measured> measured(Decimal reading, Decimal accuracy_percent, std::span<const ESeries> series,
                           std::optional<std::vector<std::string_view>> code);

} // namespace vellisk::code
