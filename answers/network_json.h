// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "resistor_code/search/network.h"
#include "resistor_code/search/parts_bin.h"

namespace vellisk::answers {

// A network as JSON: a part's ohms (4700), {"series": [...]} or {"parallel": [...]}.
std::string network_json(const code::Network& network, const code::PartsBin& bin);

} // namespace vellisk::answers
