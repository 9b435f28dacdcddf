// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;
class QString;
class QStyle;

namespace vellisk {

// The desktop's ways to the menu bar without a mouse: Alt pressed and released
// alone highlights its first item; F10 opens its first menu with the first
// item highlighted, so that Enter chooses it; the arrow keys, Enter and Escape
// then work as usual, except that the arrows pass over a blank item, which
// only spaces the bar out. Once a choice is made or the bar is left, the
// focus goes back to the control it came from. No item gains a shortcut or
// accelerator.
void reach_by_keyboard(QMenuBar* bar);

// The program's style: the style named `base`, with what reach_by_keyboard()
// needs of it for every menu bar, which then needs no style of its own, and
// the icons of what the program shows seldom or never made only when seen.
// Made the application's style before its windows are built.
QStyle* program_style(const QString& base);

} // namespace vellisk
