// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/separators.h"

// The separator pairs the rule tests use, named once.
namespace vellisk::testing {

inline constexpr Separators kDot{'.', ','};
inline constexpr Separators kComma{',', '.'};
inline constexpr Separators kUngrouped{'.', '\0'};

} // namespace vellisk::testing
