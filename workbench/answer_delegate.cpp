// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/answer_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

#include <algorithm>

#include "workbench/drawings/drawing_painter.h"

namespace vellisk::workbench {

namespace {

// Lays out and paints a list row as wrapped text with an optional drawing at its trailing end. The
// view takes a row's height from sizeHint and has paint fill it; both get the text's width from
// text_room and share the same flags and item font. If the two came to differ, text would wrap to
// another height than the row was given.
constexpr int gap = 12;
constexpr int text_flags = Qt::TextWordWrap | Qt::AlignVCenter;

// The width a row has: its list's, less the frame's.
int row_width(const QStyleOptionViewItem& option)
{
    // sizeHint runs while the layout is still being worked out, so the viewport's width is used;
    // option.rect serves only when no item view is given.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

// Where the text goes in a row of `width`, before a drawing of `drawn`.
int text_room(int width, QSize drawn)
{
    // A 300 wide row with an 80 wide drawing leaves 300 - 80 - 12 = 208, less the padding on both
    // sides. The floor of 40 keeps the wrapping width positive in a very narrow list.
    return std::max(40, width - 2 * drawings::drawing_padding - (drawn.isEmpty() ? 0 : drawn.width() + gap));
}

} // namespace

QSize AnswerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QSize drawn = drawings::drawing_size(drawings::drawing_at(index), item.font);
    const int width = row_width(option);
    // The height of 100000 is in practice no limit, so the rectangle returned is as tall as the
    // wrapped text.
    const QRect text = item.fontMetrics.boundingRect(QRect(0, 0, text_room(width, drawn), 100000), text_flags,
                                                     item.text);
    return {width, std::max(text.height(), drawn.height()) + 2 * drawings::drawing_padding};
}

void AnswerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const drawings::Drawing drawing = drawings::drawing_at(index);
    const QSize drawn = drawings::drawing_size(drawing, item.font);
    const QString text = item.text;
    // The row's panel (selection, focus) as the style draws it, then the text and the drawing on it.
    item.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QRect cell = option.rect.adjusted(drawings::drawing_padding, drawings::drawing_padding,
                                            -drawings::drawing_padding, -drawings::drawing_padding);
    const bool left_to_right = option.direction == Qt::LeftToRight;
    const int room = text_room(option.rect.width(), drawn);
    // QRect::right() is the last pixel inside, hence the + 1. Were the padding 4, a 300 wide row
    // starting at 0 with an 80 wide drawing would have its text on 4 to 203 and the drawing on 216
    // to 295.
    const QRect text_area(left_to_right ? cell.left() : cell.right() + 1 - room, cell.top(), room, cell.height());
    painter->save();
    // At its floor the text room can be wider than the cell; the clip keeps it off whatever lies
    // beside the row.
    painter->setClipRect(option.rect);
    painter->setPen(ink);
    painter->setFont(item.font);
    painter->drawText(text_area, text_flags | (left_to_right ? Qt::AlignLeft : Qt::AlignRight), text);
    if (!drawn.isEmpty()) {
        const int x = left_to_right ? cell.right() + 1 - drawn.width() : cell.left();
        const int y = cell.top() + std::max(0, (cell.height() - drawn.height()) / 2);
        drawings::DrawingStyle look;
        look.ink = ink;
        look.paper = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        look.font = item.font;
        look.direction = option.direction;
        drawings::paint_drawing(*painter, QRect(QPoint(x, y), drawn), drawing, look);
    }
    painter->restore();
}

} // namespace vellisk::workbench
