// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/bands_painter.h"

#include <QFontMetrics>
#include <cmath>

#include "colour_scheme/contrast.h"
#include "form_base/qt_text.h"
#include "model/window_look.h"
#include "workbench/drawings/bands_layout.h"
#include "workbench/drawings/painting.h"

namespace vellisk::workbench::drawings {

namespace {

double scale_for(const BandsLayout& layout, const QFont& font)
{
    return 2.0 * QFontMetrics(font).height() / layout.height;
}

} // namespace

QSize bands_size(const BandsDrawing& bands, const QFont& font)
{
    const BandsLayout layout = bands_layout(int(bands.colours.size()));
    const double scale = scale_for(layout, font);
    return {int(std::ceil(layout.width * scale)), int(std::ceil(layout.height * scale))};
}

void paint_bands(QPainter& painter, const QRect& area, const BandsDrawing& bands, const DrawingStyle& style)
{
    const BandsLayout layout = bands_layout(int(bands.colours.size()));
    const Placement at(area, layout.width, scale_for(layout, style.font), style.direction == Qt::RightToLeft,
                       device_ratio(painter));
    // As the designed window draws its resistor: each piece filled and
    // outlined one pixel wide in black, or, where black would not show
    // against the view, in the colour that does.
    const QColor outline = to_qcolor(outline_on(to_tcolor(style.paper)));
    const double pixel = 1 / at.ratio() * std::max(1.0, std::round(at.ratio()));
    auto piece = [&](const Rect& r, TColor fill) {
        const QRectF place = at.rect(r.left, r.top, r.width, r.height);
        painter.fillRect(place, outline);
        if (place.width() > 2 * pixel && place.height() > 2 * pixel)
            painter.fillRect(place.adjusted(pixel, pixel, -pixel, -pixel), to_qcolor(fill));
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The designed window's stacking: body, caps, leads, then the bands over them.
    piece(layout.body, resistor_body);
    piece(layout.left_cap, resistor_cap);
    piece(layout.right_cap, resistor_cap);
    piece(layout.left_lead, resistor_lead);
    piece(layout.right_lead, resistor_lead);
    for (std::size_t i = 0; i < layout.bands.size(); ++i)
        if (const std::optional<TColor> colour = band_colour(bands.colours[i]))
            piece(layout.bands[i], *colour);
    painter.restore();
}

} // namespace vellisk::workbench::drawings
