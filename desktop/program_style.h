// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QStyle;

namespace vellisk {

// The program's style: the style named `base` as it is, with a lone Alt
// leading to the menu bar as it does on other desktops (Qt leaves that to the
// style) and the bar's item with the keys drawn highlighted, and the icons of
// what the program shows seldom or never made only when seen. Made the
// application's style before the windows are built; a menu bar under another
// style gets one of its own (menu_keys.h).
QStyle* program_style(const QString& base);

bool is_program_style(const QStyle* style);

} // namespace vellisk
