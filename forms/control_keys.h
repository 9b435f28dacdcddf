// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QPushButton;

namespace vellisk {

// Up and Down step from the item the list's text names; a text that names no
// item (a start text such as "Select") has none, so Down gives the first item
// and Up does nothing. Picking, typing and completion are untouched.
void step_from_named_item(QComboBox* list);

// Enter and the keypad's Enter press a focused button, as Space does.
void press_on_enter(QPushButton* button);

} // namespace vellisk
