// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Tells an X11 window manager, through the window's Motif hints, that the
// fixed-size `window` offers neither resizing nor maximising: Qt always offers
// resizing there, and its size hints alone leave that to each manager to
// infer. Closing it is always offered, as every other desktop does. The hints are written again each time Qt makes the native window
// anew, since Qt then writes its own. Does nothing on other window systems.
void offer_no_resizing_on_x11(QWidget* window);

} // namespace vellisk
