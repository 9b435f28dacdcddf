// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures, compiled into it.
namespace vellisk {

// MAINICON: 32 x 32 pixels in 16 colours, from mainicon.xpm.
QImage main_icon_image();
QIcon main_icon();

// The workbench's window icon: the installed icon's renderings, 16 to 256 pixels.
QIcon workbench_icon();

// The About window's portrait: 150 x 204 pixels in 24-bit colour, an
// illustration drawn by portrait.cpp.
QImage portrait_image();

} // namespace vellisk
