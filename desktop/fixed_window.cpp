// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fixed_window.h"

#include "desktop/window_states.h"
#include "desktop/x11_hints.h"

namespace vellisk {

// Holds a window's size in two steps: the resizing offer first, then the window state.
void hold_fixed_size(QWidget* window)
{
    offer_no_resizing(window);
    keep_normal_state(window);
}

} // namespace vellisk
