// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "workbench/drawings/drawing.h"

// Each drawing in words, for a screen reader, which cannot see it:
// "1 kΩ in parallel with 4.7 kΩ and 2.2 kΩ in series". Nothing for an empty
// drawing.
namespace vellisk::workbench::drawings {

std::string spoken(const SchematicNode& network);
std::string spoken(const Drawing& drawing);

} // namespace vellisk::workbench::drawings
