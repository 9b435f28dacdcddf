// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "forms/control_builder.h"

// Runs on a real compositor (see run_under_weston.sh): a maximised or full
// screen state, asked of either fixed-size window, must leave it whole.
namespace vellisk {
namespace {

// The part of a window its controls fill: the main window's client area
// under the menu bar, or the whole About window.
QSize client_size(QWidget* window)
{
    auto* main = qobject_cast<TMainForm*>(window);
    return main ? main->centralWidget()->size() : window->size();
}

TEST(Wayland, FixedWindowsComeBackWholeFromMaximiseAndFullScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    TMainForm form;
    TfrmAbout about;
    MainForm = &form;
    frmAbout = &about;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.encoder();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
        const QSize whole = window->size();
        const QSize client = client_size(window);
        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            SCOPED_TRACE(window->objectName().toStdString() + (state == Qt::WindowMaximized ? " maximised" : " full screen"));
            bool granted = false;
            auto watch = QObject::connect(window->windowHandle(), &QWindow::windowStateChanged,
                                          [&](Qt::WindowState now) { granted = granted || now == state; });
            window->windowHandle()->setWindowStates(state);
            // Back in the normal state at its own size, the compositor having answered.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return window->windowHandle()->windowStates() == Qt::WindowNoState && window->size() == whole; },
                5000));
            QObject::disconnect(watch);
            EXPECT_TRUE(granted);
            EXPECT_EQ(window->size(), whole);
            EXPECT_EQ(client_size(window), client);
            EXPECT_EQ(window->minimumSize(), window->maximumSize());
        }
    }

    // Still running, and still switching panels.
    control<QAction>(&form, "mnuToggle")->trigger();
    QTest::qWait(50);
    EXPECT_TRUE(control<QWidget>(&form, "CtoV")->isHidden());
    EXPECT_TRUE(control<QWidget>(&form, "VtoC1")->isVisible());
    EXPECT_EQ(client_size(&form), QSize(569, 391));
    MainForm = nullptr;
    frmAbout = nullptr;
}

} // namespace
} // namespace vellisk
