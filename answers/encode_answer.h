// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "resistor_code/part_code/encode.h"

// What `encode` answers: a value's colour codes and SMD markings. Colour
// names lower case.
namespace vellisk::answers {

// "4 bands: yellow violet red gold; 5 bands: yellow violet black brown gold;
// SMD: 472, 4701" ("none" where nothing fits); with no tolerance asked for,
// "4 bands: yellow violet red + tolerance band; 5 bands: yellow violet black
// brown + tolerance band; ...".
std::string encoded_text(const code::Encoded& answer);
// {"ohms", "bands4", "bands5", "smd": [...]}, a code null where nothing fits.
std::string encoded_json(const code::Encoded& answer);

// "yellow violet red gold", or "none".
std::string bands_text(const std::optional<code::Bands>& bands);
// ["yellow", "violet", "red", "gold"], or null.
std::string bands_json(const std::optional<code::Bands>& bands);

} // namespace vellisk::answers
