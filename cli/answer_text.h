// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "resistor_code/part_code/decode.h"
#include "resistor_code/part_code/e_series.h"
#include "resistor_code/part_code/encode.h"
#include "resistor_code/part_code/nearest.h"

// Each answer as one line for people and as one JSON object, without the
// line end. Numbers in JSON are exact decimals; colour names lower case.
namespace vellisk::cli {

// The front end speaks the resistor-code core's words throughout.
using namespace vellisk::code;

// "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)", then ", 50 ppm/K" for six bands.
std::string decoded_text(const Decoded& answer);
std::string decoded_json(const Decoded& answer);

// "4 bands: yellow violet red gold; 5 bands: yellow violet black brown gold;
// SMD: 472, 4701" ("none" where nothing fits); JSON adds "smd": [...].
std::string encoded_text(const Encoded& answer);
std::string encoded_json(const Encoded& answer);

// "4.5 kΩ in E12: nearest 4.7 kΩ (+4.44 %), below 3.9 kΩ, above 4.7 kΩ".
std::string nearest_text(ESeries series, const Nearest& answer);
std::string nearest_json(ESeries series, const Nearest& answer);

// {"input": "...", "error": "..."} for a batch line that was refused.
std::string error_json(std::string_view input, std::string_view message);

// A JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string json_string(std::string_view text);

} // namespace vellisk::cli
