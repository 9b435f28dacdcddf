// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/link_keys.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRegion>

namespace vellisk {

namespace {

constexpr int clearance = 1; // between the label and its frame
constexpr int line = 1;

} // namespace

LinkKeys::LinkKeys(QLabel* label) : QObject(label), label_(label)
{
    label->setFocusPolicy(Qt::StrongFocus);
    label->installEventFilter(this);
}

void LinkKeys::show_focus(bool focused)
{
    if (!focused) {
        if (frame_)
            frame_->hide();
        return;
    }
    if (!frame_) {
        // A bare frame: screen readers pass over it as decoration.
        frame_ = new QFrame(label_->parentWidget());
        frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame_->setLineWidth(line);
        frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const int out = clearance + line;
    frame_->setGeometry(label_->geometry().adjusted(-out, -out, out, out));
    // Only the line is the frame's: the label and the gap show through.
    const QRect whole = frame_->rect();
    frame_->setMask(QRegion(whole).subtracted(QRegion(whole.adjusted(line, line, -line, -line))));
    // The link's own colour, as the desktop's scheme has made it readable.
    frame_->setPalette(label_->palette());
    frame_->raise();
    frame_->show();
}

bool LinkKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    // The frame follows the label's place and colour (a change of scheme).
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::PaletteChange: show_focus(label_->hasFocus()); break;
    case QEvent::Hide: show_focus(false); break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            emit activated();
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vellisk
