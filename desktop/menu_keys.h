// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

namespace vellisk {

// The desktop's ways to the menu bar without a mouse: Alt pressed and released
// alone highlights its first item, F10 opens its first menu; the arrow keys,
// Enter and Escape then work as usual. No item gains a shortcut or accelerator.
void reach_by_keyboard(QMenuBar* bar);

} // namespace vellisk
