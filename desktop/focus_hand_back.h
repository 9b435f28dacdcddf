// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// When the modeless `window` closes, the keyboard focus goes back to the
// control that had it last outside the window, and that control's window is
// made active again. The menu bar and its menus are no such control: a window
// opened from a menu gives the focus back to the control the menu was reached
// from, where the desktop would otherwise leave it on the bar, which shows no
// focus.
void hand_focus_back_on_close(QWidget* window);

} // namespace vellisk
