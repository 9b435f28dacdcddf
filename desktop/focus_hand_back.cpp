// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/focus_hand_back.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace vellisk {

namespace {

class FocusHandBack : public QObject {
public:
    explicit FocusHandBack(QWidget* window) : QObject(window), window_(window)
    {
        note(QApplication::focusWidget());
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { note(now); });
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a window the user is in hands anything back: one hidden while
        // the user works elsewhere leaves the focus where the user has it.
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isVisible() && focus_inside_)
            hand_back();
        return false;
    }

private:
    void note(QWidget* now)
    {
        // No focus at all is the program losing it, or the window going away
        // (hiding the active window takes its focus before the Hide event):
        // where the focus last was still counts.
        if (!now)
            return;
        focus_inside_ = now->window() == window_;
        if (!focus_inside_ && !qobject_cast<QMenuBar*>(now) && !qobject_cast<QMenu*>(now))
            last_ = now;
    }

    void hand_back()
    {
        // Only a control that can still take the focus: not one closed or disabled meanwhile.
        if (!last_ || !last_->isVisible() || !last_->isEnabled())
            return;
        focus_inside_ = false;
        last_->window()->activateWindow();
        last_->setFocus(Qt::ActiveWindowFocusReason);
    }

    QWidget* window_;
    QPointer<QWidget> last_;
    bool focus_inside_ = false;
};

} // namespace

void hand_focus_back_on_close(QWidget* window) { new FocusHandBack(window); }

} // namespace vellisk
