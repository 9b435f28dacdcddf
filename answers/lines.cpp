// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/lines.h"

namespace vellisk::answers {

// Puts the line break before each line but the first, so no lines give an empty string.
std::string joined(const Lines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append(i == 0 ? "" : "\n").append(lines[i]);
    return text;
}

} // namespace vellisk::answers
