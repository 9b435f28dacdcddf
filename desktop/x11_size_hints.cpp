// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11_size_hints.h"

#include <QEvent>
#include <QGuiApplication>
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

// The Motif window-manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t hints_functions = 1u << 0;
constexpr std::uint32_t hints_decorations = 1u << 1;
constexpr std::uint32_t func_all = 1u << 0;
constexpr std::uint32_t func_resize = 1u << 1;
constexpr std::uint32_t func_maximize = 1u << 4;
constexpr std::uint32_t func_close = 1u << 5;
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
    // Closing is always offered: a window with no close button of its own
    // (the About window, whose Close button is the designed way out) gets the
    // one Openbox and Qt's own Wayland frame give it anyway, which only hides it.
    std::uint32_t& functions = hints[1];
    if (!(hints[0] & hints_functions))
        functions = func_all;
    hints[0] |= hints_functions;
    if (functions & func_all)
        functions = (functions | func_resize | func_maximize) & ~func_close;
    else
        functions = (functions & ~(func_resize | func_maximize)) | func_close;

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

} // namespace

void offer_no_resizing_on_x11(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        new ResizeHintFixer(window);
}

} // namespace vellisk
