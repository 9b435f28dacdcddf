// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <span>
#include <string_view>

class QAction;
class QLabel;
class QWidget;

// What screen readers get from our own widgets, through Qt Accessibility.
namespace vellisk {

// Installs, once, the interfaces for what Qt does not describe well by itself:
// shapes (a shape with no accessible name is decoration and stays out of the
// tree), editable lists (named by purpose, not by their text, with their
// drop-down list of items as a child, as Qt's own lists have it), plain windows
// flagged as dialogs, labels presented as links, menu items given a spoken
// name, and objects hidden by hide_from_assistive_technology().
void install_accessibility();

// Keeps an object, such as a blank gap on a menu bar, away from screen readers.
void hide_from_assistive_technology(QObject* object);

// A control and the label that names it: the label becomes its buddy, and the
// name says the control's purpose.
struct AccessibleNameRow {
    std::string_view control;
    std::string_view label; // empty: no label names it
    std::string_view name;
};
void name_controls(QWidget* root, std::span<const AccessibleNameRow> rows);

// A menu item whose caption says nothing to a listener ("---") is read by the
// name and description given here; its caption stays as it shows.
void name_menu_item(QAction* item, std::string_view name, std::string_view description);

// A label's text as a screen reader gets it: with signs spelt out in words
// ("+/- 20 %" as "plus or minus 20 percent"), the words becoming its name
// where they differ. Called again after each new text.
void speak_signs_in_words(QLabel* label);

// A label that opens something reads as a link, and a screen reader's press
// runs `press`. The keyboard's way to it is LinkKeys (forms/link_keys.h).
void present_as_link(QLabel* label, std::function<void()> press);

} // namespace vellisk
