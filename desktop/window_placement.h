// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Puts a top-level window in the middle of the screen it will show on: its
// client area at once, then the whole window, frame included, once the window
// manager has reported the frame it draws.
void centre_on_screen(QWidget* window);

} // namespace vellisk
