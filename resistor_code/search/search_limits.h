// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a caller may ask of any search besides its question.
namespace vellisk::code {

struct SearchLimits {
    // Up to this many answers for each part count, best first; 1 to max_answers.
    int count = 1;
};

// More would only list near-copies of the same answer.
inline constexpr int max_answers = 20;

} // namespace vellisk::code
