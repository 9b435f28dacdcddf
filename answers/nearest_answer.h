// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "resistor_code/part_code/e_series.h"
#include "resistor_code/part_code/nearest.h"

// What `nearest` answers: the standard values of a series around a value.
namespace vellisk::answers {

// "4.5 kΩ in E12: nearest 4.7 kΩ (+4.44 %), below 3.9 kΩ, above 4.7 kΩ".
std::string nearest_text(code::ESeries series, const code::Nearest& answer);
// {"ohms", "series", "below", "above", "nearest", "deviation_percent"}
std::string nearest_json(code::ESeries series, const code::Nearest& answer);

} // namespace vellisk::answers
