// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace vellisk {

// A filled rectangle with a one-pixel black outline; one pixel wide or high it
// shows as a black line. Where black would not show on the face behind it, as
// under a dark scheme, the outline takes a colour that does (outline_on). The panels paint resistor bands by setting its brush.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& colour);

signals:
    void mouseReleased();
    void brushChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor brush_ = Qt::white;
};

} // namespace vellisk
