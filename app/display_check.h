// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decided before Qt starts: without a display, Qt would abort the program
// with a core dump and advice to reinstall it. No Qt here.
namespace vellisk {

// True when the window has somewhere to open: the platform named by
// -platform or QT_QPA_PLATFORM (any of a ';' list), or by default X11 or
// Wayland, finds its display in the environment. A platform that needs no
// display (offscreen, vnc, eglfs...) is left to Qt to judge.
bool display_available(int argc, char* argv[]);

// What the program says instead of opening the window: no display was
// found, and commands work without one.
inline constexpr char no_display_message[] =
    "vellisk: no display found to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Commands work without one: see 'vellisk --help'.\n";

} // namespace vellisk
