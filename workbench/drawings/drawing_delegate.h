// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QStyledItemDelegate>

#include "workbench/drawings/drawing.h"

namespace vellisk::workbench::drawings {

// The item role that holds a row's Drawing: QVariant::fromValue(Drawing{...}).
inline constexpr int drawing_role = Qt::UserRole + 1;

// Paints the Drawing a cell holds in drawing_role: alone in the cell when the
// cell has no text, otherwise at the cell's trailing end with the text
// before it; a cell without a drawing is painted as the base delegate paints
// it. Lines and text take the view's colours (selected or not, light or dark
// scheme); right-to-left mirrors the drawing but not its text.
class DrawingDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The drawing an index holds, or an empty one.
Drawing drawing_at(const QModelIndex& index);

// Around a drawing, inside its cell.
inline constexpr int drawing_padding = 3;

} // namespace vellisk::workbench::drawings

Q_DECLARE_METATYPE(vellisk::workbench::drawings::Drawing)
