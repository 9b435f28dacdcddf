// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/tcolor.h"

class QWidget;

namespace vellisk {

// Keeps the text drawn on `widget` readable on its background, now and each
// time the desktop's scheme changes. With a designed colour, that colour is
// kept where it reads and moved toward black or white just enough where it
// does not; without one, the desktop's text colour is kept where it reads and
// plain black or white is used where it does not. A fixed background is the
// widget's own, as designed under a light scheme and in its dark tone under a
// dark one; without one the widget follows its parent's.
void keep_text_readable(QWidget* widget, std::optional<TColor> designed, std::optional<TColor> fixed_background);

} // namespace vellisk
