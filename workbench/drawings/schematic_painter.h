// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "workbench/drawings/drawing_painter.h"
#include "workbench/drawings/schematic_layout.h"

// Schematics (networks and dividers) on a painter: IEC resistor rectangles,
// wires, junction dots, open terminals and ground, each value in the font.
namespace vellisk::workbench::drawings {

// One layout unit in pixels: half a line of the font, so a value's text is two units high.
double schematic_unit(const QFont& font);

// A label's length in units in that font.
TextLength text_length_in(const QFont& font);

QSize schematic_size(const Schematic& schematic, const QFont& font);
void paint_schematic(QPainter& painter, const QRect& area, const Schematic& schematic, const DrawingStyle& style);

} // namespace vellisk::workbench::drawings
