// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Keeps the fixed-size `window` in the normal state at its designed size.
//
// On X11 a maximised or full-screen state a window manager grants anyway is
// taken back at once, as a manager may refuse without a word.
//
// A Wayland compositor may put the window in such a state itself (a keyboard
// shortcut, a rule) as well as grant the program's own request, and from the
// moment the window acknowledges it, every frame must have the size that came
// with the state. So there the native window takes any size a configure
// brings; while a large state is in force the designed content sits at the
// top left with the colour of its content area around it, and the window asks
// once to leave the state; in the normal state it keeps its designed size.
// The native window shows its greatest size until its first frame is out, so
// that a tiling compositor (sway) floats it rather than stretch it over a
// tile. The price: with no greatest size after that, a compositor may offer
// to maximise it.
void keep_normal_state(QWidget* window);

} // namespace vellisk
