// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What `vellisk` returns, as --help and the manual page tell it.
namespace vellisk::cli {

inline constexpr int exit_ok = 0;
// A bad value, anywhere in a batch too, or a failed write.
inline constexpr int exit_bad_value = 1;
// An unknown command or option, or a command given nothing to work on.
inline constexpr int exit_usage = 2;

} // namespace vellisk::cli
