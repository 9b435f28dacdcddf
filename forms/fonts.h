// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "form_base/control_table.h"

namespace vellisk {

// The fonts the windows were designed with, by name and pixel height.
inline constexpr FontChoice ms_sans_serif{"MS Sans Serif", 11};

// Classic Windows faces are not on Linux desktops: ask for them by name and let
// a sans-serif (or monospace) face of the same pixel height stand in.
void install_font_substitutes();

QFont make_font(const FontChoice& choice);

} // namespace vellisk
