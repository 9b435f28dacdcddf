// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPolygonF>
#include <initializer_list>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/pictures.h"

// The About window's "photograph": a made-up programmer in a studio portrait,
// drawn here rather than shipped as a bitmap so it stays editable and is
// nobody's likeness.
namespace vellisk {

namespace {

// Paints a head-and-shoulders portrait with QPainter and returns it as a 24-bit image.
// portrait_image() runs four painting steps from back to front on one painter, so later steps
// cover earlier ones and their order matters. Pen and brush carry over from one step to the next.
// Positions are plain pixels laid out for 150 by 204, so changing these two sizes does not scale
// the figure.
constexpr int width = 150;
constexpr int height = 204;

// A closed outline through the given corners.
QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

const QColor skin_light(0xF3, 0xCF, 0xA8);
const QColor skin(0xE0, 0xB0, 0x84);
const QColor skin_shade(0xC8, 0x93, 0x66);
const QColor hair(0x4A, 0x33, 0x23);
const QColor outline(0x2A, 0x2A, 0x2A);

void backdrop(QPainter& p)
{
    QLinearGradient wall(0, 0, 0, height);
    wall.setColorAt(0, QColor(0x6D, 0x8F, 0xB5));
    wall.setColorAt(1, QColor(0x2B, 0x3F, 0x5C));
    // An opaque fill over the whole picture: a new QImage holds undefined pixels, and this sets
    // them all.
    p.fillRect(0, 0, width, height, wall);

    QRadialGradient glow(75, 85, 85);
    glow.setColorAt(0, QColor(0xB9, 0xCF, 0xE6, 170));
    glow.setColorAt(1, QColor(0xB9, 0xCF, 0xE6, 0));
    p.fillRect(0, 0, width, height, glow);
}

void body(QPainter& p)
{
    QPainterPath jacket;
    jacket.moveTo(-5, height);
    // Runs 5 pixels past both sides of the picture, so the sleeves are cut by its edges.
    jacket.lineTo(-5, 182);
    jacket.cubicTo(4, 162, 32, 151, 58, 146);
    jacket.lineTo(92, 146);
    jacket.cubicTo(118, 151, 146, 162, 155, 182);
    jacket.lineTo(155, height);
    jacket.closeSubpath();
    QLinearGradient cloth(0, 146, 0, height);
    cloth.setColorAt(0, QColor(0x4A, 0x50, 0x5A));
    cloth.setColorAt(1, QColor(0x25, 0x28, 0x2E));
    p.fillPath(jacket, cloth);

    // Neck, then the open collar and tie over it.
    QLinearGradient neck(62, 0, 88, 0);
    neck.setColorAt(0, skin_shade);
    neck.setColorAt(0.5, skin);
    neck.setColorAt(1, skin_shade);
    p.fillRect(QRectF(62, 112, 26, 42), neck);

    p.fillPath(polygon({{57, 146}, {66, 142}, {75, 156}, {84, 142}, {93, 146}, {75, 196}}),
               QColor(0xF2, 0xF2, 0xEE)); // shirt
    p.fillPath(polygon({{71, 156}, {79, 156}, {77, 162}, {81, 192}, {75, 200}, {69, 192}, {73, 162}}),
               QColor(0x80, 0x10, 0x10)); // tie

    // The right lapel mirrors the left about x = 75: 57 becomes 150 - 57 = 93.
    QPainterPath lapels = polygon({{57, 146}, {75, 200}, {60, 204}, {46, 152}});
    lapels.addPath(polygon({{93, 146}, {75, 200}, {90, 204}, {104, 152}}));
    p.fillPath(lapels, QColor(0x33, 0x37, 0x3E));
}

void head(QPainter& p)
{
    // Without this the ellipses would get the painter's default black outline.
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawEllipse(QRectF(41, 40, 68, 64));

    p.setBrush(skin_shade);
    p.drawEllipse(QRectF(38, 78, 11, 20));
    p.drawEllipse(QRectF(101, 78, 11, 20));

    // Centred up and left of the face's own middle, (75, 88), so the light seems to fall from that
    // side.
    QRadialGradient face(68, 80, 48);
    face.setColorAt(0, skin_light);
    face.setColorAt(0.6, skin);
    face.setColorAt(1, skin_shade);
    p.setBrush(face);
    p.drawEllipse(QRectF(44, 49, 62, 78));

    QPainterPath fringe;
    // Over the crown from left to right, then back along the forehead to the start.
    fringe.moveTo(45, 80);
    fringe.cubicTo(43, 52, 60, 43, 76, 44);
    fringe.cubicTo(95, 44, 108, 55, 105, 80);
    fringe.cubicTo(101, 66, 93, 60, 84, 61);
    fringe.cubicTo(74, 66, 61, 61, 53, 66);
    fringe.cubicTo(49, 69, 47, 74, 45, 80);
    p.fillPath(fringe, hair);

    for (const qreal cheek : {58.0, 92.0}) {
        // Fades to fully clear at radius 8, so the corners of the filled square do not show.
        QRadialGradient blush(cheek, 104, 8);
        blush.setColorAt(0, QColor(0xE8, 0x8A, 0x7A, 110));
        blush.setColorAt(1, QColor(0xE8, 0x8A, 0x7A, 0));
        p.fillRect(QRectF(cheek - 8, 96, 16, 16), blush);
    }
}

void features(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(hair, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 30 to 150
    // degrees is the top of the ellipse.
    p.drawArc(QRectF(55, 76, 15, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(80, 76, 15, 8), 30 * 16, 120 * 16);

    p.setPen(Qt::NoPen);
    for (const qreal x : {63.0, 87.0}) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 89), 5.5, 3.5);
        p.setBrush(QColor(0x5A, 0x3A, 0x1E));
        p.drawEllipse(QPointF(x, 89), 3, 3);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x, 89), 1.3, 1.3);
    }

    // Round glasses: what else would a programmer wear.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1.6));
    p.drawEllipse(QPointF(63, 89), 10, 8.5);
    p.drawEllipse(QPointF(87, 89), 10, 8.5);
    // The bridge spans the gap between the rims: 63 + 10 = 73 and 87 - 10 = 77.
    p.drawLine(QPointF(73, 88), QPointF(77, 88));
    p.drawLine(QPointF(53, 87), QPointF(45, 84));
    p.drawLine(QPointF(97, 87), QPointF(105, 84));

    p.setPen(QPen(skin_shade.darker(115), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath nose;
    nose.moveTo(75, 94);
    nose.quadTo(71, 103, 73, 106);
    nose.lineTo(78, 106);
    // The brush is still off from the glasses, so the open path is stroked and not filled.
    p.drawPath(nose);

    p.setPen(QPen(QColor(0x9C, 0x4A, 0x3C), 2, Qt::SolidLine, Qt::RoundCap));
    // From 200 to 340 degrees, the bottom of the ellipse: a smile.
    p.drawArc(QRectF(64, 104, 22, 11), 200 * 16, 140 * 16);
}

} // namespace

QImage portrait_image()
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    backdrop(p);
    body(p);
    head(p);
    features(p);
    // Painting must be finished before the image is converted.
    p.end();
    // The backdrop left the pixels opaque, so dropping alpha loses nothing.
    return picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace vellisk
