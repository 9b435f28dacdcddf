// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/schematic_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

#include "workbench/drawings/painting.h"

namespace vellisk::workbench::drawings {

double schematic_unit(const QFont& font) { return QFontMetricsF(font).height() / label_height; }

TextLength text_length_in(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double unit = metrics.height() / label_height;
    return [metrics, unit](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))) / unit;
    };
}

QSize schematic_size(const Schematic& schematic, const QFont& font)
{
    const double unit = schematic_unit(font);
    return {int(std::ceil(schematic.width * unit)), int(std::ceil(schematic.height * unit))};
}

void paint_schematic(QPainter& painter, const QRect& area, const Schematic& s, const DrawingStyle& style)
{
    const double unit = schematic_unit(style.font);
    const Placement at(area, s.width, unit, style.direction == Qt::RightToLeft, device_ratio(painter));
    // A line a sixth of a unit wide, in whole device pixels: one pixel at an
    // ordinary font, two or three at scale 2.
    const int line_pixels = std::max(1, int(std::lround(unit / 6 * at.ratio())));
    const double line = line_pixels / at.ratio();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(style.ink, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    for (const Segment& w : s.wires)
        painter.drawLine(QPointF(at.on_line(at.x(w.from.x), line_pixels), at.on_line(at.y(w.from.y), line_pixels)),
                         QPointF(at.on_line(at.x(w.to.x), line_pixels), at.on_line(at.y(w.to.y), line_pixels)));

    // The body: an outlined rectangle, its outline inside the snapped rectangle.
    painter.setPen(Qt::NoPen);
    for (const UnitRect& b : s.bodies) {
        const QRectF r = at.rect(b.x, b.y, b.width, b.height);
        painter.fillRect(r, style.ink);
        painter.fillRect(r.adjusted(line, line, -line, -line), style.paper);
    }

    // A ground sign: three strokes, each shorter, below its point.
    for (const UnitPoint& g : s.grounds)
        for (int i = 0; i < 3; ++i) {
            const double half = 1.0 - 0.35 * i;
            const double y = g.y + i * ground_depth / 2;
            painter.fillRect(at.rect(g.x - half, y, 2 * half, 0).adjusted(0, 0, 0, line), style.ink);
        }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(style.ink);
    for (const UnitPoint& j : s.junctions)
        painter.drawEllipse(QPointF(at.on_line(at.x(j.x), line_pixels), at.on_line(at.y(j.y), line_pixels)),
                            0.3 * unit, 0.3 * unit);
    painter.setPen(pen);
    painter.setBrush(style.paper);
    for (const UnitPoint& t : s.terminals)
        painter.drawEllipse(QPointF(at.on_line(at.x(t.x), line_pixels), at.on_line(at.y(t.y), line_pixels)),
                            0.35 * unit, 0.35 * unit);

    // Text keeps its own direction; only its place is mirrored, and a label
    // that starts (or ends) at a terminal or line keeps to that side of it.
    painter.setFont(style.font);
    painter.setPen(style.ink);
    for (const SchematicLabel& l : s.labels) {
        const QRectF r = at.rect(l.place.x, l.place.y, l.place.width, l.place.height);
        const bool starts_left = (l.align == SchematicLabel::Align::start) != at.mirrored();
        const Qt::Alignment side = l.align == SchematicLabel::Align::centre ? Qt::AlignHCenter
                                   : starts_left                            ? Qt::AlignLeft
                                                                            : Qt::AlignRight;
        painter.drawText(r, int(side | Qt::AlignAbsolute | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                         QString::fromUtf8(l.text.data(), qsizetype(l.text.size())));
    }
    painter.restore();
}

} // namespace vellisk::workbench::drawings
