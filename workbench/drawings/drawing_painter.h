// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "workbench/drawings/drawing.h"

// Paints a drawing at its own size, scaled to the font it stands beside.
namespace vellisk::workbench::drawings {

// What a drawing takes from where it is drawn: lines and text in `ink` on
// `paper` (the view's colours, light or dark), the text's font, and the
// direction, which mirrors the drawing but never its text.
struct DrawingStyle {
    QColor ink = Qt::black;
    QColor paper = Qt::white;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// Empty for an empty drawing.
QSize drawing_size(const Drawing& drawing, const QFont& font);

// Paints into `area`, whose size is drawing_size's; the area's background is left as it is.
void paint_drawing(QPainter& painter, const QRect& area, const Drawing& drawing, const DrawingStyle& style);

} // namespace vellisk::workbench::drawings
