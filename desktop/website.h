// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vellisk {

// Asks the desktop to open the maker's website in the default browser. Whether
// anything could open it is not our concern: a failure is silent.
void open_website();

const char* website_address();

} // namespace vellisk
