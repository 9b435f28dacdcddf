// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vellisk {

// Asks the desktop to open the maker's website in the default browser. Where
// nothing on the desktop can open it, a message says so and shows the address,
// which the user can select and copy into a browser by hand.
void open_website();

const char* website_address();

} // namespace vellisk
