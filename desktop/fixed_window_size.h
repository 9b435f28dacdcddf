// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Keeps a fixed-size top-level window at its designed size on any desktop:
// what it offers an X11 window manager (x11_size_hints.h), and the normal
// state it keeps on every window system (normal_state.h).
void hold_fixed_size(QWidget* window);

} // namespace vellisk
