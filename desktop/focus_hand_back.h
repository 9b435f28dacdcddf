// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// When the modeless `window` closes while the user works in it, the keyboard
// focus goes back to the control that had it last outside the window, and
// that control's window is made active again (focus_history.h). A window
// opened from a menu thus gives the focus back to the control the menu was
// reached from, where the desktop would otherwise leave it on the bar, which
// shows no focus; and a message box opened from the window and closed
// meanwhile is no such control.
void hand_focus_back_on_close(QWidget* window);

} // namespace vellisk
