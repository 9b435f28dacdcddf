// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Everything that keeps a fixed-size top-level window at its size on any
// desktop: no resizing or maximising offered to the window manager, and any
// maximised or full-screen state undone.
void hold_fixed_size(QWidget* window);

} // namespace vellisk
