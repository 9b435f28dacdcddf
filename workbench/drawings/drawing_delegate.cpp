// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/drawing_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "workbench/drawings/drawing_painter.h"

namespace vellisk::workbench::drawings {

namespace {

// Between a cell's text and its drawing.
constexpr int text_gap = 12;

// The option may carry no widget; the application's style then does the drawing.
QStyle* style_of(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

DrawingStyle style_for(const QStyleOptionViewItem& option)
{
    const bool selected = option.state & QStyle::State_Selected;
    // Disabled is tested first, so a disabled item takes the disabled colours even when its window
    // is active.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    DrawingStyle style;
    style.ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // The bands and chip painters pick their outline to show against this colour, so it has to be
    // what really lies behind the drawing: the highlight when selected, else the item's own
    // background if it has one, else the view's base.
    style.paper = selected ? option.palette.color(group, QPalette::Highlight)
                  : option.backgroundBrush.style() != Qt::NoBrush ? option.backgroundBrush.color()
                                                                  : option.palette.color(group, QPalette::Base);
    style.font = option.font;
    style.direction = option.direction;
    return style;
}

} // namespace

// A role that holds nothing, or something that is no Drawing, gives the monostate alternative,
// which paint and sizeHint both take as the sign to leave the cell to the base class.
Drawing drawing_at(const QModelIndex& index)
{
    const QVariant held = index.data(drawing_role);
    return held.canConvert<Drawing>() ? held.value<Drawing>() : Drawing{};
}

void DrawingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Drawing drawing = drawing_at(index);
    if (std::holds_alternative<std::monostate>(drawing)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    // Fills in the index's own text and font. The drawing must be measured after this, with
    // item.font, as sizeHint does, or the two would disagree on its size.
    initStyleOption(&item, index);
    const QSize size = drawing_size(drawing, item.font);
    const QRect cell = item.rect.adjusted(drawing_padding, drawing_padding, -drawing_padding, -drawing_padding);

    // The panel (selection, focus) and the text as the style draws them,
    // the text kept clear of the drawing's place.
    const int text_room = cell.width() - size.width() - text_gap;
    // In a cell 200 wide inside its padding, a drawing 80 wide leaves 200 - 80 - 12 = 108 for the
    // text; a cell too narrow for both leaves 0, not a negative width.
    if (!item.text.isEmpty())
        item.text = item.fontMetrics.elidedText(item.text, item.textElideMode, std::max(0, text_room));
    style_of(option)->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    // Alone, the drawing starts the cell; after text, it ends it.
    const bool leading = item.text.isEmpty() == (item.direction == Qt::LeftToRight);
    // QRect::right() is the last pixel inside, hence the + 1: with left 3 and width 100 it is 102,
    // and a drawing 40 wide starts at 63 and ends on 102.
    const int x = leading ? cell.left() : cell.right() + 1 - size.width();
    // A drawing higher than the cell starts at its top instead of above it.
    const int y = cell.top() + std::max(0, (cell.height() - size.height()) / 2);
    painter->save();
    // Keeps a drawing larger than its cell from spilling over the neighbouring ones.
    painter->setClipRect(option.rect);
    paint_drawing(*painter, QRect(QPoint(x, y), size), drawing, style_for(item));
    painter->restore();
}

QSize DrawingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    const Drawing drawing = drawing_at(index);
    if (std::holds_alternative<std::monostate>(drawing))
        return base;
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QSize size = drawing_size(drawing, item.font);
    // Without text the base width is dropped. With text, a base of 60 by 20 and a drawing of 80 by
    // 30 give 60 + 12 + 80 + 6 = 158 by 36.
    const int text = item.text.isEmpty() ? 0 : base.width() + text_gap;
    return {text + size.width() + 2 * drawing_padding, std::max(base.height(), size.height() + 2 * drawing_padding)};
}

} // namespace vellisk::workbench::drawings
