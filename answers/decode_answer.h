// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "answers/lines.h"
#include "resistor_code/part_code/band_direction.h"
#include "resistor_code/part_code/decode.h"
#include "resistor_code/part_code/smd_marking.h"

// What `decode` answers: a colour code's value, tolerance and range, read
// from both ends, or an SMD marking's readings. Numbers in JSON are exact.
namespace vellisk::answers {

// "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)", then ", 50 ppm/K" for six bands.
std::string decoded_text(const code::Decoded& answer);
// {"ohms", "tolerance_percent", "min_ohms", "max_ohms", "tcr_ppm_per_kelvin"}
std::string decoded_json(const code::Decoded& answer);

// decoded_text, then, when the other end reads as a code too, a second line:
// "read from the other end: 120 Ω ±1 %; both are standard values: only a
// meter can tell which end is band 1".
Lines both_ends_lines(const code::BothEnds& answer);
// decoded_json's keys, then "standard" and "reverse" (null, or the same keys
// without "reverse").
std::string both_ends_json(const code::BothEnds& answer);

// "4.7 kΩ ±5 % (3-digit code)"; two readings joined by ", or ".
std::string marking_text(const std::vector<code::MarkingReading>& readings);
// {"code": "472", "readings": [{"ohms": 4700, "scheme": "3-digit", "tolerance_percent": 5}]}
std::string marking_json(std::string_view marking, const std::vector<code::MarkingReading>& readings);

} // namespace vellisk::answers
