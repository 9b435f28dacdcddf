// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/shape.h"

#include <QMouseEvent>
#include <QPainter>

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
    painter.fillRect(rect(), Qt::black);
    if (width() > 2 && height() > 2)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

void Shape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseReleased();
}

} // namespace vellisk
