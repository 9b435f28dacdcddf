// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vellisk {

// Ends the process at once with exit code 0: no confirmation, nothing saved,
// and control never returns to the caller or the event loop.
[[noreturn]] void end_process_now();

} // namespace vellisk
