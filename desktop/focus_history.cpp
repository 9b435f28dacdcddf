// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/focus_history.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace vellisk {

namespace {

bool can_take_focus(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled() && control->window()->isVisible();
}

// The last control of each window, the most recent first.
class FocusHistory : public QObject {
public:
    FocusHistory() : QObject(qApp)
    {
        note(QApplication::focusWidget());
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { note(now); });
        // A hidden window made the one with the focus is the window system's
        // word, come too late, about a window that has gone already (a menu,
        // a closed window): nothing would take the keys. They go back to the
        // control that had them; Qt has taken the word in when it says so.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            if (now && !now->isVisible())
                give_focus_back(last(nullptr));
        });
    }

    QWidget* last(const QWidget* except) const
    {
        for (const QPointer<QWidget>& control : controls_)
            if (can_take_focus(control) && control->window() != except)
                return control;
        return nullptr;
    }

    bool last_in(const QWidget* window) const
    {
        for (const QPointer<QWidget>& control : controls_)
            if (control)
                return control->window() == window;
        return false;
    }

private:
    void note(QWidget* now)
    {
        // No focus at all is the program losing it, or a window going away:
        // where it last was still counts.
        if (!now || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now))
            return;
        std::erase_if(controls_, [now](const QPointer<QWidget>& control) {
            return !control || control->window() == now->window();
        });
        controls_.insert(controls_.begin(), now);
    }

    std::vector<QPointer<QWidget>> controls_;
};

FocusHistory& history()
{
    static QPointer<FocusHistory> instance;
    if (!instance)
        instance = new FocusHistory;
    return *instance;
}

} // namespace

void follow_focus() { history(); }

QWidget* last_focused_control(const QWidget* except) { return history().last(except); }

bool focus_was_last_in(const QWidget* window) { return history().last_in(window); }

void activate_now(QWidget* window)
{
    window->activateWindow();
    // Qt makes a window active only once the window system says so, a moment
    // later: until then a key would still reach the window that was active.
    // The window system's word, when it comes, is the same.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

void give_focus_back(QWidget* control)
{
    if (!can_take_focus(control))
        return;
    activate_now(control->window());
    control->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace vellisk
