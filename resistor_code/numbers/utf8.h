// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace vellisk::code {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is
// not one: a stray or truncated byte, an overlong form, a surrogate or a code
// point past U+10FFFF.
std::size_t utf8_length(std::string_view text);

} // namespace vellisk::code
