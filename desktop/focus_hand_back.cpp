// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/focus_hand_back.h"

#include <QEvent>
#include <QWidget>

#include "desktop/focus_history.h"

namespace vellisk {

namespace {

class FocusHandBack : public QObject {
public:
    explicit FocusHandBack(QWidget* window) : QObject(window), window_(window)
    {
        follow_focus();
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a window the user is in hands anything back: one hidden while
        // the user works elsewhere leaves the focus where the user has it.
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible()
            && focus_was_last_in(window_))
            give_focus_back(last_focused_control(window_));
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void hand_focus_back_on_close(QWidget* window) { new FocusHandBack(window); }

} // namespace vellisk
