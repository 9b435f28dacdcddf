// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fixed_window_size.h"

#include "desktop/normal_state.h"
#include "desktop/x11_size_hints.h"

namespace vellisk {

// Pairs an X11 step with one for every window system, so callers need no platform test.
void hold_fixed_size(QWidget* window)
{
    offer_no_resizing_on_x11(window);
    keep_normal_state(window);
}

} // namespace vellisk
