// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/drawings/drawing_delegate.h"

namespace vellisk::workbench {

// An answer row as wide as its list: its text wrapped in the room before its
// drawing, so that a long answer is read whole and the drawing is always in
// sight, at any width of the window.
class AnswerDelegate : public drawings::DrawingDelegate {
    Q_OBJECT
public:
    using DrawingDelegate::DrawingDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vellisk::workbench
