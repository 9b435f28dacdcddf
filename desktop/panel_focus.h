// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vellisk {

// Gives the focus to the first control of `panel` in tab order that can take
// it, as the Tab key would reach it on entering the panel.
void focus_first_control(QWidget* panel);

} // namespace vellisk
