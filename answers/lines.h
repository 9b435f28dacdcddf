// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vellisk::answers {

// An answer for people, one line per row, without line ends: the command line
// writes them one under the other, and a window can show one row per line.
using Lines = std::vector<std::string>;

// The lines with "\n" between them, none after the last.
std::string joined(const Lines& lines);

} // namespace vellisk::answers
