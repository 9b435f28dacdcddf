// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vellisk {

// A text the window shows, as a screen reader should be given it: the signs a
// speech synthesiser misreads spelt out. "+/- 20 %" is read "plus slash twenty
// percent"; given "plus or minus 20 percent" it reads right. Other text is
// unchanged.
std::string spoken_signs(std::string_view shown);

} // namespace vellisk
