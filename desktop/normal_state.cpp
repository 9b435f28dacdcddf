// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/normal_state.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vellisk {

namespace {

constexpr Qt::WindowStates large_states = Qt::WindowMaximized | Qt::WindowFullScreen;

bool on_wayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Under Wayland, Qt applies a configure within the native window's size
// limits, acknowledges it, and may then still send a frame that was being
// drawn. With the limits of the fixed size, a maximised state the compositor
// starts leaves that frame, and the next, at the designed size, and a
// compositor may end the program for it. So there the native window keeps
// only its least size once it is on screen: it takes whatever size a
// configure brings, at once, and the widget decides what to do with it.
//
// Until its first frame is out, though, it keeps its greatest size too: a
// compositor decides how to place a window as it first maps it, and a tiling
// one (sway) floats a window whose least and greatest sizes are equal rather
// than stretch it over a tile. Qt 6.4 sends a change of the limits at once,
// so the greatest size is lifted only after that first frame, and put back
// whenever the window hides, ready for its next first frame.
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
        if (watched == window_) {
            if (event->type() == QEvent::WinIdChange && window_->windowHandle())
                watch(window_->windowHandle());
            else if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
                take_any_size();
            else if (event->type() == QEvent::Hide)
                keep_fixed_size_until_shown();
            else if (event->type() == QEvent::Paint) {
                fill_around();
                // The frame painted now goes out once this paint is done.
                if (!first_frame_out_)
                    QTimer::singleShot(0, this, [this] {
                        first_frame_out_ = window_->isVisible();
                        take_any_size();
                    });
            }
        } else if (watched == handle_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            // A state the window system has applied, as opposed to one just asked for.
            applied_ = handle_->windowStates();
            // Qt reports the size that came with it just after the state.
            QTimer::singleShot(0, this, [this] { settle(); });
        }
        return false;
    }

private:
    void watch(QWindow* handle)
    {
        if (handle == handle_)
            return;
        handle_ = handle;
        handle->installEventFilter(this);
        take_any_size();
        // An X11 window manager may simply refuse, and say nothing: take the
        // request back at once rather than wait for an answer.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if ((state & large_states) && !on_wayland())
                QTimer::singleShot(0, this, [this] { back_to_normal(); });
        });
    }

    // Qt writes the widget's limits to the native window whenever they change,
    // and they change only along with the size. A larger window keeps its menu
    // bar at the designed width with the rest of the content.
    void take_any_size()
    {
        if (!on_wayland() || !handle_ || !first_frame_out_)
            return;
        handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        auto* main = qobject_cast<QMainWindow*>(window_);
        if (main && main->menuWidget())
            main->menuWidget()->setMaximumWidth(window_->maximumWidth());
    }

    void keep_fixed_size_until_shown()
    {
        first_frame_out_ = false;
        if (on_wayland() && handle_)
            handle_->setMaximumSize(window_->maximumSize());
    }

    void settle()
    {
        if (!(applied_ & large_states)) {
            asked_ = false;
            // A size a compositor offers in the normal state is only a
            // suggestion: the window keeps its own.
            if (on_wayland() && handle_->size() != window_->maximumSize())
                handle_->resize(window_->maximumSize());
            return;
        }
        // A compositor takes the state as granted only once the window has
        // shown itself in it, so show it before asking to leave; and ask once
        // each time the state comes, so that a compositor that keeps it gets
        // a window that fills it rather than a request at every frame.
        window_->repaint();
        if (!on_wayland() || !asked_) {
            asked_ = true;
            back_to_normal();
        }
    }

    void back_to_normal()
    {
        handle_->setWindowStates(handle_->windowStates() & ~large_states);
        if (window_->windowState() & large_states)
            window_->setWindowState(window_->windowState() & ~large_states);
    }

    // Larger than designed, the window shows its content at the top left and
    // the colour of its content area around it.
    void fill_around()
    {
        const QSize designed = window_->maximumSize();
        if (window_->width() <= designed.width() && window_->height() <= designed.height())
            return;
        auto* main = qobject_cast<QMainWindow*>(window_);
        const QWidget* content = main && main->centralWidget() ? main->centralWidget() : window_;
        QPainter(window_).fillRect(window_->rect(), content->palette().color(content->backgroundRole()));
    }

    QWidget* window_;
    QWindow* handle_ = nullptr;
    // What the window system last applied: the window's own states say what
    // was last asked for.
    Qt::WindowStates applied_ = Qt::WindowNoState;
    bool asked_ = false; // asked to leave the state in force
    bool first_frame_out_ = false;
};

} // namespace

void keep_normal_state(QWidget* window) { new NormalStateKeeper(window); }

} // namespace vellisk
