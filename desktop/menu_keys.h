// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

namespace vellisk {

// The desktop's ways to the menu bar without a mouse: Alt pressed and released
// alone highlights its first item; F10 opens its first menu with the first
// item highlighted, so that Enter chooses it; the arrow keys, Enter and Escape
// then work as usual, except that the arrows pass over a blank item, which
// only spaces the bar out. Once a choice is made or the bar is left, the
// focus goes back to the control it came from. No item gains a shortcut or
// accelerator.
void reach_by_keyboard(QMenuBar* bar);

} // namespace vellisk
