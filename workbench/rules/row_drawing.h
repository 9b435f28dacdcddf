// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/drawings/drawing.h"

// What to draw beside an answer row, read from the row itself: the network a
// combine line names, a divider line's two legs, a code's bands or an SMD
// marking's chip. The row is the command's line, so the drawing always shows
// what the row says.
namespace vellisk::workbench {

// The drawing for `line`, one of the lines `vellisk ARGUMENTS...` printed;
// none when the line draws nothing.
drawings::Drawing row_drawing(std::span<const std::string> arguments, std::string_view line);

// Every drawing for the line, the first being row_drawing's: a value's codes
// give its 4-band and 5-band codes and its first SMD marking on a chip.
std::vector<drawings::Drawing> row_drawings(std::span<const std::string> arguments, std::string_view line);

// A network as the answers write it ("1.2 kΩ + (68 Ω || 68 Ω)"), or none when
// the text is not one.
std::optional<drawings::SchematicNode> network_of(std::string_view text);

} // namespace vellisk::workbench
