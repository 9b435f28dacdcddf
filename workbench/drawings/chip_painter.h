// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "workbench/drawings/drawing_painter.h"

// An SMD chip resistor seen from above: a dark body between two tinned ends,
// its marking printed light on the body.
namespace vellisk::workbench::drawings {

QSize chip_size(const ChipDrawing& chip, const QFont& font);
void paint_chip(QPainter& painter, const QRect& area, const ChipDrawing& chip, const DrawingStyle& style);

} // namespace vellisk::workbench::drawings
