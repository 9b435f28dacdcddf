// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include "resources/mainicon.xpm"

namespace vellisk {

// Decodes the compiled-in XPM on each call; the icon wraps that same image.
QImage main_icon_image() { return QImage(mainicon_xpm); }

QIcon main_icon() { return QIcon(QPixmap::fromImage(main_icon_image())); }

} // namespace vellisk
