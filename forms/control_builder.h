// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <span>
#include <string_view>

#include "form_base/control_lookup.h"
#include "form_base/control_table.h"
#include "form_base/qt_text.h"

class QWidget;

namespace vellisk {

// Creates the rows' controls as children of `parent`, each with the row's name
// as its objectName, then stacks and chains them as the table says. Rows of
// kind Panel place the ready-made panel of that name from `panels`.
void build_controls(QWidget* parent, std::span<const ControlRow> rows,
                    const std::map<std::string_view, QWidget*>& panels = {});

// An embedded panel: named, sized and filled with its own background, then
// built from its table.
struct PanelFrame {
    std::string_view name;
    int width;
    int height;
    TColor background;
};
void build_panel(QWidget* panel, const PanelFrame& frame, std::span<const ControlRow> rows);

// Fills a window or panel with its own background colour rather than the parent's.
void set_background(QWidget* widget, TColor colour);

void apply_overrides(QWidget* panel, std::span<const ControlOverride> overrides);

// Qt deletes a panel's controls only after the panel's own destructor has run,
// and a control may still signal while it goes (a list clearing its text). A
// panel's destructor calls this so no handler runs on a half-destroyed panel.
void disconnect_controls(QObject* panel);

} // namespace vellisk
