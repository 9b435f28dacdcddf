#pragma once

class QWidget;

namespace vellisk {

// Puts a top-level window in the middle of the screen it will show on.
void centre_on_screen(QWidget* window);

} // namespace vellisk
