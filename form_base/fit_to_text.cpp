// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_base/fit_to_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>

namespace vellisk {

namespace {

// A label whose hint is its one line of text and nothing around it.
bool is_plain_line(const QLabel* label)
{
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText
                       || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool selectable = label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return plain && !text.isEmpty() && !selectable && !label->wordWrap() && label->margin() == 0
           && label->indent() < 0 && label->frameWidth() == 0 && label->contentsMargins().isNull()
           && label->pixmap().isNull() && !text.contains(u'&') && !text.contains(u'\n')
           && label->minimumSize().isNull() && label->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace

void fit_to_text(QLabel* label)
{
    if (!is_plain_line(label)) {
        label->adjustSize();
        return;
    }
    // As QLabel's hint asks: its alignment as laid out in the text's own
    // direction, without centring, in a box wide and tall enough for any line.
    const QString text = label->text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, label->alignment())) | Qt::TextExpandTabs;
    constexpr int any_line = 2000;
    label->resize(label->fontMetrics()
                      .boundingRect(0, 0, any_line, any_line, flags & ~(Qt::AlignVCenter | Qt::AlignHCenter), text)
                      .size());
}

} // namespace vellisk
