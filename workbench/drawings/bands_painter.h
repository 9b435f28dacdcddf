// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "workbench/drawings/drawing_painter.h"

// A band code on the designed window's resistor, two lines of the font high.
namespace vellisk::workbench::drawings {

QSize bands_size(const BandsDrawing& bands, const QFont& font);
void paint_bands(QPainter& painter, const QRect& area, const BandsDrawing& bands, const DrawingStyle& style);

} // namespace vellisk::workbench::drawings
