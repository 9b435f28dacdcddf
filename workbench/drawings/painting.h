// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cmath>

// What every painter of a drawing shares: its pieces placed in their own
// units, scaled into an area, mirrored for right-to-left, and snapped to
// whole device pixels so that edges stay crisp at any scale.
namespace vellisk::workbench::drawings {

class Placement {
public:
    Placement(const QRect& area, double units_width, double scale, bool mirrored, double device_ratio)
        : area_(area), units_width_(units_width), scale_(scale), mirrored_(mirrored), ratio_(device_ratio)
    {
    }

    double scale() const { return scale_; }
    double ratio() const { return ratio_; }

    double x(double units_x) const
    {
        return area_.left() + (mirrored_ ? units_width_ - units_x : units_x) * scale_;
    }
    double y(double units_y) const { return area_.top() + units_y * scale_; }
    QPointF point(double ux, double uy) const { return {x(ux), y(uy)}; }

    // A rectangle, its edges on device pixels.
    QRectF rect(double ux, double uy, double uw, double uh) const
    {
        const double a = snapped(x(ux)), b = snapped(x(ux + uw));
        const double top = snapped(y(uy)), bottom = snapped(y(uy + uh));
        return QRectF(QPointF(std::min(a, b), top), QPointF(std::max(a, b), bottom));
    }

    // A coordinate on a line's centre, where a line `width` device pixels
    // wide covers whole pixels.
    double on_line(double coordinate, int width) const
    {
        const double device = coordinate * ratio_;
        return (width % 2 ? std::floor(device) + 0.5 : std::round(device)) / ratio_;
    }

    double snapped(double coordinate) const { return std::round(coordinate * ratio_) / ratio_; }

    bool mirrored() const { return mirrored_; }

private:
    QRect area_;
    double units_width_;
    double scale_;
    bool mirrored_;
    double ratio_;
};

inline double device_ratio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace vellisk::workbench::drawings
