// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/chip_painter.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "colour_scheme/contrast.h"
#include "form_base/qt_text.h"
#include "workbench/drawings/painting.h"

namespace vellisk::workbench::drawings {

namespace {

// A chip's own colours, the same under any scheme: it is a thing on the
// bench. Only its outline follows the view, so a dark chip shows on a dark view.
constexpr TColor chip_body = rgb(32, 32, 34);
constexpr TColor chip_end = rgb(196, 198, 202);
constexpr TColor chip_print = rgb(240, 240, 236);

QFont marking_font(const QFont& font)
{
    QFont marking = font;
    marking.setBold(true);
    return marking;
}

struct ChipShape {
    double width, height, end; // in pixels
};

ChipShape shape_of(const ChipDrawing& chip, const QFont& font)
{
    const QFontMetricsF metrics(marking_font(font));
    const double height = std::round(1.8 * metrics.height());
    const double end = std::round(0.3 * height);
    const double text = metrics.horizontalAdvance(QString::fromUtf8(chip.marking.data(), qsizetype(chip.marking.size())));
    // At least twice as long as high, as an 0603 or 0805 chip is.
    const double width = std::max(2 * height, std::ceil(text + 2 * end + metrics.height()));
    return {width, height, end};
}

} // namespace

QSize chip_size(const ChipDrawing& chip, const QFont& font)
{
    const ChipShape shape = shape_of(chip, font);
    return {int(shape.width), int(shape.height)};
}

void paint_chip(QPainter& painter, const QRect& area, const ChipDrawing& chip, const DrawingStyle& style)
{
    const ChipShape shape = shape_of(chip, style.font);
    const Placement at(area, shape.width, 1.0, false, device_ratio(painter)); // symmetric: mirroring changes nothing
    const double pixel = 1 / at.ratio() * std::max(1.0, std::round(at.ratio()));
    const QColor outline = to_qcolor(outline_on(to_tcolor(style.paper)));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF whole = at.rect(0, 0, shape.width, shape.height);
    painter.fillRect(whole, outline);
    const QRectF inside = whole.adjusted(pixel, pixel, -pixel, -pixel);
    painter.fillRect(inside, to_qcolor(chip_end));
    const QRectF body = at.rect(shape.end, 0, shape.width - 2 * shape.end, shape.height).adjusted(0, pixel, 0, -pixel);
    painter.fillRect(body, to_qcolor(chip_body));

    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(marking_font(style.font));
    painter.setPen(to_qcolor(chip_print));
    painter.drawText(body, int(Qt::AlignCenter) | Qt::TextSingleLine,
                     QString::fromUtf8(chip.marking.data(), qsizetype(chip.marking.size())));
    painter.restore();
}

} // namespace vellisk::workbench::drawings
