// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

class QSettings;
class QWidget;

// Where the workbench remembers its inputs between runs: one INI file,
// ~/.config/Vellisk/Workbench.ini (under $XDG_CONFIG_HOME when set), a
// group per page and a key per field, named as the field is. Removing the
// file forgets them all. The colour-code window keeps no settings.
namespace vellisk::workbench {

QSettings& settings();

// A field's value (a line's text, a list's item, a spin box's number, a
// check box's state) saved under its name, and read back. Saved values are
// written to the file a second after the last change, or by save_now: never
// once per keystroke, as the file is written safely, which can take a while.
void save_field(const QString& group, const QWidget* field);
void restore_field(const QString& group, QWidget* field);
void save_now();
// Any other value, saved the same way.
void save_value(const QString& key, const QVariant& value);

} // namespace vellisk::workbench
