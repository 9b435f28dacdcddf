// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Keeps a fixed-size window in its normal state: a maximised or full-screen
// state that anything asks for, the program itself or the desktop, is answered
// and then undone, so the window comes back whole at its own size.
//
// A Wayland compositor that grants maximised expects the very size it offers,
// and ends a client that keeps a smaller one. So once such a request leaves
// the program the window may take the offered size until the compositor has
// been asked to undo the state, and its controls stay where they are. An X11
// window manager may refuse without a word, so there a request is taken back
// at once.
void keep_normal_state(QWidget* window);

} // namespace vellisk
