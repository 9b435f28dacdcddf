// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <xcb/xcb.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "desktop/window_placement.h"

// Runs on an X server with a window manager (see run_under_openbox.sh): what
// the fixed windows tell the manager, and where they end up.
namespace vellisk {
namespace {

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

std::vector<std::uint32_t> motif_hints(QWidget* window)
{
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 1, sizeof name - 1, name), nullptr);
    std::vector<std::uint32_t> hints;
    if (!atom)
        return hints;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, xcb_window_t(window->winId()), atom->atom, atom->atom, 0, 5),
        nullptr);
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        hints.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    std::free(atom);
    return hints;
}

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// What a window manager sends when its close button is pressed.
void ask_to_close(QWidget* window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection());
}

// Offered, in the Motif sense: with the "all" bit the listed functions are the ones left out.
bool offers(const std::vector<std::uint32_t>& hints, std::uint32_t function)
{
    if (hints.size() < 2 || !(hints[0] & 1u))
        return true; // no word on functions: everything
    const bool all = hints[1] & 1u;
    return all != bool(hints[1] & function);
}

class X11Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        MainForm = &form;
        frmAbout = &about;
    }
    void TearDown() override
    {
        MainForm = nullptr;
        frmAbout = nullptr;
    }

    TMainForm form;
    TfrmAbout about;
};

TEST_F(X11Windows, WholeWindowsSitCentredOnceTheirFramesAreKnown)
{
    centre_on_screen(&form);
    form.show();
    about.show(); // centres itself when first shown
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QRect screen = window->screen()->availableGeometry();
        const auto off_centre = [&] {
            const QRect frame = window->frameGeometry();
            return (frame.center() - screen.center()).manhattanLength();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 5000))
            << "the window manager reported no frame";
        EXPECT_TRUE(QTest::qWaitFor([&] { return off_centre() <= 2; }, 5000))
            << "frame " << window->frameGeometry().y() << " client " << window->geometry().y();
    }
}

// Closing is offered by both: the About window has no title-bar button of its
// own, and a manager that keeps to the hints (xfwm4) would leave it none.
TEST_F(X11Windows, NeitherResizingNorMaximisingIsOfferedButClosingIs)
{
    form.show();
    about.show();
    const std::uint32_t resize = 1u << 1;
    const std::uint32_t maximize = 1u << 4;
    const std::uint32_t minimize = 1u << 3;
    const std::uint32_t close = 1u << 5;
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const auto hints = motif_hints(window);
        ASSERT_FALSE(hints.empty());
        EXPECT_FALSE(offers(hints, resize));
        EXPECT_FALSE(offers(hints, maximize));
        EXPECT_TRUE(offers(hints, close));
    }
    EXPECT_TRUE(offers(motif_hints(&form), minimize)); // the main window keeps its minimise button
    EXPECT_FALSE(offers(motif_hints(&about), minimize));

    // The title bar's close button closes the About window as Close does: it hides.
    ask_to_close(&about);
    EXPECT_TRUE(QTest::qWaitFor([&] { return about.isHidden(); }, 5000));
}

TEST_F(X11Windows, MaximiseAndFullScreenComeBackToTheFixedSize)
{
    form.show();
    about.show();
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QSize whole = window->size();
        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            SCOPED_TRACE(window->objectName().toStdString() + (state == Qt::WindowMaximized ? " maximised" : " full screen"));
            window->windowHandle()->setWindowStates(state);
            QTest::qWait(300); // the window manager's answer
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return window->windowHandle()->windowStates() == Qt::WindowNoState && window->size() == whole; },
                5000));
            EXPECT_EQ(window->size(), whole);
        }
    }
    // Asked of the widget rather than its native window, the widget's own state follows.
    form.showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowState() == Qt::WindowNoState; }, 5000));
}

} // namespace
} // namespace vellisk
