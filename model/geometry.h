// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel places on the window, as its design gives them: a control's table row
// and a drawn resistor's pieces both speak these.
namespace vellisk {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace vellisk
