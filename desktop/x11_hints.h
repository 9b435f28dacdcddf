// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Tells an X11 window manager, through the window's Motif hints, that a
// fixed-size window offers neither resizing nor maximising. Qt always offers
// resizing there; its size hints alone leave that to each manager to infer.
// Does nothing on other window systems.
void offer_no_resizing(QWidget* window);

} // namespace vellisk
