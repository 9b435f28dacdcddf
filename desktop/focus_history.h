// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Where the keyboard focus belongs once a menu, a message box or another of
// the program's windows lets go of it: with the control that had it last.
// Menu bars and menus are no such control: they hold the focus only on the
// way to a choice, and give it back when it is made.
namespace vellisk {

// Starts following the focus, once; every function below starts it too. A
// window whose menu bar can take the focus starts it when it is built.
void follow_focus();

// The control that had the focus last and can still take it, outside the
// window `except` when one is given; null when there is none.
QWidget* last_focused_control(const QWidget* except = nullptr);

// Whether the control that had the focus last lies in `window`, whether or
// not it can still take it: whether the user was working there.
bool focus_was_last_in(const QWidget* window);

// Makes `window` the active one at once, as the window system will confirm:
// keys typed next reach the control it gives the focus to.
void activate_now(QWidget* window);

// Gives the focus to `control` and makes its window the active one again.
void give_focus_back(QWidget* control);

} // namespace vellisk
