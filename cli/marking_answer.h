// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resistor_code/part_code/band_direction.h"
#include "resistor_code/part_code/smd_marking.h"

// The answers `decode` gives beyond a plain colour code: an SMD marking's
// readings, and a band code read from both ends. Text for people, one JSON
// object per input.
namespace vellisk::cli {

using namespace vellisk::code;

// "4.7 kΩ ±5 % (3-digit code)"; two readings joined by ", or ".
std::string marking_text(const std::vector<MarkingReading>& readings);
// {"code": "472", "readings": [{"ohms": 4700, "scheme": "3-digit", "tolerance_percent": 5}]}
std::string marking_json(std::string_view code, const std::vector<MarkingReading>& readings);

// decoded_text, then, when the other end reads as a code too, a second line:
// "read from the other end: 120 Ω ±1 %; both are standard values: only a
// meter can tell which end is band 1".
std::string both_ends_text(const BothEnds& answer);
// decoded_json's keys, then "standard" and "reverse" (null, or the same keys
// without "reverse").
std::string both_ends_json(const BothEnds& answer);

} // namespace vellisk::cli
