// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vellisk {

namespace {

constexpr Qt::WindowStates large_states = Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        if (window->windowHandle())
            watch(window->windowHandle());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WinIdChange && window_->windowHandle())
            watch(window_->windowHandle());
        // A state the window system has applied, as opposed to one just asked for.
        if (watched == handle_ && event->type() == QEvent::WindowStateChange && event->spontaneous())
            applied(handle_->windowStates());
        return false;
    }

private:
    void watch(QWindow* handle)
    {
        if (handle == handle_)
            return;
        handle_ = handle;
        handle->installEventFilter(this);
        // Emitted at once when anyone asks, before the window system answers.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (!(state & large_states))
                return;
            if (on_wayland()) {
                make_room();
            } else {
                // An X11 window manager may simply refuse, and say nothing:
                // take the request back at once rather than wait for an answer.
                QTimer::singleShot(0, this, [this] { back_to_normal(); });
            }
        });
    }

    void back_to_normal()
    {
        handle_->setWindowStates(handle_->windowStates() & ~large_states);
        if (window_->windowState() & large_states)
            window_->setWindowState(window_->windowState() & ~large_states);
    }

    static bool on_wayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

    // The size limits are those of the window's fixed size; lifting them lets
    // the window take the size that comes with a granted state.
    void make_room()
    {
        if (!roomy_)
            handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        roomy_ = true;
    }

    void applied(Qt::WindowStates states)
    {
        if (states & large_states) {
            // A compositor takes the state as granted only once the window has
            // shown itself in it, so draw that frame now and then undo it.
            QTimer::singleShot(0, this, [this] {
                if (!(handle_->windowStates() & large_states))
                    return;
                window_->repaint();
                back_to_normal();
            });
        } else if (roomy_) {
            roomy_ = false;
            handle_->setMaximumSize(window_->maximumSize());
            handle_->resize(window_->maximumSize());
        }
    }

    QWidget* window_;
    QWindow* handle_ = nullptr;
    bool roomy_ = false;
};

} // namespace

void keep_normal_state(QWidget* window) { new NormalStateKeeper(window); }

} // namespace vellisk
