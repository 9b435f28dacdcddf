// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/search_stop.h"

namespace vellisk::cli {

namespace {

// Keeps one borrowed stop flag per thread, so commands on other threads never see it; the flag's
// owner must keep it alive.
thread_local const std::atomic<bool>* this_threads_stop = nullptr;

} // namespace

const std::atomic<bool>* search_stop() { return this_threads_stop; }

void set_search_stop(const std::atomic<bool>* stop) { this_threads_stop = stop; }

} // namespace vellisk::cli
