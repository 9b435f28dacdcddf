// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fixed_window_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace vellisk {

namespace {

// ---- X11: what the window manager is offered ----

// The Motif window-manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t hints_functions = 1u << 0;
constexpr std::uint32_t hints_decorations = 1u << 1;
constexpr std::uint32_t func_all = 1u << 0;
constexpr std::uint32_t func_resize = 1u << 1;
constexpr std::uint32_t func_maximize = 1u << 4;
constexpr std::uint32_t decor_all = 1u << 0;
constexpr std::uint32_t decor_resize_handles = 1u << 2;
constexpr std::uint32_t decor_maximize = 1u << 6;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

void drop_resizing(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    std::array<std::uint32_t, 5> hints{};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, motif, motif, 0, 5), nullptr);
    if (reply && reply->format == 32)
        std::memcpy(hints.data(), xcb_get_property_value(reply),
                    std::min<std::size_t>(hints.size(), std::size_t(xcb_get_property_value_length(reply)) / 4)
                        * sizeof(std::uint32_t));
    std::free(reply);

    // With the "all" bit set, the bits that follow name what is left out.
    std::uint32_t& functions = hints[1];
    if (!(hints[0] & hints_functions))
        functions = func_all;
    hints[0] |= hints_functions;
    if (functions & func_all)
        functions |= func_resize | func_maximize;
    else
        functions &= ~(func_resize | func_maximize);

    std::uint32_t& decorations = hints[2];
    if (hints[0] & hints_decorations) {
        if (decorations & decor_all)
            decorations |= decor_resize_handles | decor_maximize;
        else
            decorations &= ~(decor_resize_handles | decor_maximize);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, 5, hints.data());
    xcb_flush(connection);
}

// Qt writes its own hints whenever it makes the native window: ours follow.
class ResizeHintFixer : public QObject {
public:
    explicit ResizeHintFixer(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        // A native window made already carries Qt's hints; one still to come
        // announces itself with a window id.
        if (window->windowHandle() && window->windowHandle()->handle())
            apply();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection())
            drop_resizing(x11->connection(), xcb_window_t(window_->winId()));
    }

    QWidget* window_;
};

// ---- every window system: the normal state ----

constexpr Qt::WindowStates large_states = Qt::WindowMaximized | Qt::WindowFullScreen;

bool on_wayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Qt applies a Wayland configure within the window's size limits, and those
// are its fixed size: a state whose size the window cannot take leaves it
// drawing at the wrong size, which the compositor may punish by ending the
// program. The limits are lifted once the window is to take such a size, and
// no frame is drawn while the size it has is not the one the state requires.
class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        if (window->windowHandle())
            watch(window->windowHandle());
        detour_.setSingleShot(true);
        detour_.setInterval(250);
        connect(&detour_, &QTimer::timeout, this, [this] { through_full_screen(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::WinIdChange && window_->windowHandle())
                watch(window_->windowHandle());
            else if (event->type() == QEvent::Paint)
                fill_around();
        } else if (watched == handle_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            // A state the window system has applied, as opposed to one just asked for.
            applied(handle_->windowStates());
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
        // Emitted at once when the program asks, before the window system answers.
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

    void applied(Qt::WindowStates states)
    {
        applied_ = states;
        if (!(states & large_states)) {
            asked_ = false;
            detour_.stop();
            if (roomy_)
                restore();
            draw_frames();
            return;
        }
        if (!on_wayland()) {
            QTimer::singleShot(0, this, [this] {
                if (!(handle_->windowStates() & large_states))
                    return;
                window_->repaint();
                back_to_normal();
            });
            return;
        }
        // The state is acknowledged already, and the size that came with it
        // is known only once Qt has applied it: until then, draw nothing.
        hold_frames();
        QTimer::singleShot(0, this, [this] { settle(); });
    }

    void settle()
    {
        if (!(applied_ & large_states))
            return;
        if (roomy_ && handle_->size() != window_->maximumSize()) {
            // The window has the state's size. A compositor takes the state as
            // granted only once the window has shown itself in it, so show it.
            draw_frames();
            window_->repaint();
            ask_to_leave();
        } else {
            // The size came while the limits held and cannot be drawn. With
            // the limits lifted, the compositor's next answer can be.
            make_room();
            ask_to_leave();
            detour_.start();
        }
    }

    // Asked once each time a state comes, so that a compositor that keeps it
    // gets a window that fills it rather than a request at every frame.
    void ask_to_leave()
    {
        if (asked_)
            return;
        asked_ = true;
        back_to_normal();
    }

    // A compositor need not answer a request to leave a state the window was
    // never seen in, and then the window could draw nothing. A request for
    // full screen it must answer with a size, which the window now takes
    // whole, and from there it asks again to leave.
    void through_full_screen()
    {
        if (!holding_ || !(applied_ & large_states))
            return;
        asked_ = false;
        handle_->setWindowStates(Qt::WindowFullScreen);
    }

    void back_to_normal()
    {
        handle_->setWindowStates(handle_->windowStates() & ~large_states);
        if (window_->windowState() & large_states)
            window_->setWindowState(window_->windowState() & ~large_states);
    }

    // The size limits are those of the window's fixed size; lifting them lets
    // the window take the size that comes with a granted state. The menu bar
    // keeps its designed width with the rest of the content.
    void make_room()
    {
        if (roomy_)
            return;
        roomy_ = true;
        if (QWidget* menu = menu_bar()) {
            menu_width_ = menu->maximumWidth();
            menu->setMaximumWidth(window_->maximumWidth());
        }
        handle_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void restore()
    {
        roomy_ = false;
        handle_->setMaximumSize(window_->maximumSize());
        handle_->resize(window_->maximumSize());
        if (QWidget* menu = menu_bar())
            menu->setMaximumWidth(menu_width_);
    }

    QWidget* menu_bar() const
    {
        auto* main = qobject_cast<QMainWindow*>(window_);
        return main ? main->menuWidget() : nullptr;
    }

    void hold_frames()
    {
        if (!holding_)
            window_->setUpdatesEnabled(false);
        holding_ = true;
    }

    void draw_frames()
    {
        if (holding_)
            window_->setUpdatesEnabled(true);
        holding_ = false;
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
    QTimer detour_;
    // What the window system last applied: the window's own states say what
    // was last asked for.
    Qt::WindowStates applied_ = Qt::WindowNoState;
    bool roomy_ = false;   // the size limits are lifted
    bool holding_ = false; // no frame is drawn
    bool asked_ = false;   // asked to leave the state in force
    int menu_width_ = QWIDGETSIZE_MAX;
};

} // namespace

void hold_fixed_size(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new ResizeHintFixer(window);
    new NormalStateKeeper(window);
}

} // namespace vellisk
