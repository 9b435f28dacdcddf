// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/process_exit.h"

#include <cstdlib>

namespace vellisk {

void end_process_now()
{
    // std::exit runs the static destructors and atexit clean-up, as a normal
    // process exit does, without unwinding back into Qt.
    std::exit(0);
}

} // namespace vellisk
