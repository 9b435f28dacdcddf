// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "answers/lines.h"
#include "resistor_code/part_code/measured.h"

// What `measured` answers: the meter's range, each reading of the code
// against it, and the standard values the part could be.
namespace vellisk::answers {

// "reading 4.62 kΩ ±1 % (4.5738 kΩ … 4.6662 kΩ)", then for each reading of
// the code "marked 4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ): the reading is -1.70 %
// off, in spec", then one line per standard value, nearest first: "could be
// 4.64 kΩ of E96 ±1 %: 5 bands yellow blue yellow brown brown" (or "could
// be nothing of E96" when none is).
Lines measured_lines(const code::Measured& answer, std::span<const code::ESeries> series);
// {"reading_ohms", "accuracy_percent", "low_ohms", "high_ohms", "code": [{"ohms",
// "tolerance_percent", "min_ohms", "max_ohms", "deviation_percent", "verdict"}] or
// null, "could_be": [{"series", "ohms", "tolerance_percent", "bands4", "bands5"}]}
std::string measured_json(const code::Measured& answer);

} // namespace vellisk::answers
