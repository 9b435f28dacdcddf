// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/separators.h"

class QLocale;

namespace vellisk {

// The decimal and thousands separators a locale asks for, as single bytes.
Separators separators_of(const QLocale& locale);

// Gives the rules the separators of the user's locale as it is now: the
// program asks at start-up and whenever the main window hears of a change.
void follow_system_separators();

} // namespace vellisk
