// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// What a caller may ask of any search besides its question.
namespace vellisk::code {

struct SearchLimits {
    // Up to this many answers for each part count, best first; 1 to max_answers.
    int count = 1;
    // Set to true from any thread to stop the search: it looks at the flag
    // between the steps of its outer loops (a few milliseconds apart at most)
    // and then returns no answer, as each search's header says. Null, the
    // default, is never looked at beyond a test of the pointer.
    const std::atomic<bool>* stop = nullptr;
};

// True once the caller has asked the search to stop; a null flag never does.
inline bool stop_asked(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// More would only list near-copies of the same answer.
inline constexpr int max_answers = 20;

} // namespace vellisk::code
