// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_base/shape.h"

#include <QMouseEvent>
#include <QPainter>

#include "colour_scheme/contrast.h"
#include "form_base/qt_text.h"

namespace vellisk {

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    // The shape paints every pixel itself, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::setBrushColor(const QColor& colour)
{
    if (colour == brush_)
        return;
    brush_ = colour;
    update();
    emit brushChanged();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // What lies behind the shape is its parent's face: black shows on the
    // designed panels, and under a dark scheme the outline turns light.
    painter.fillRect(rect(), to_qcolor(outline_on(to_tcolor(palette().color(QPalette::Window)))));
    if (width() > 2 && height() > 2)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

void Shape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseReleased();
}

} // namespace vellisk
