// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// A window that runs a command on a thread of its own stops the command's
// search when a newer question makes its answer useless: it names a flag for
// that thread, and the searches the command starts look at it
// (code::SearchLimits::stop). A command run from the terminal has none.
namespace vellisk::cli {

// The flag the commands run on this thread give their searches; null for none.
const std::atomic<bool>* search_stop();

// Names the flag for the commands run on this thread from now on.
void set_search_stop(const std::atomic<bool>* stop);

} // namespace vellisk::cli
