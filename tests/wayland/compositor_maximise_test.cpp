// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "forms/control_builder.h"

// Runs on Weston shown as a window on an X server (see run_under_weston.sh):
// Weston's own maximise shortcut, pressed on that server, maximises the
// window that has the keyboard without the program asking. A window that
// draws one frame at the wrong size then is ended by Weston, and this test
// with it.
namespace vellisk {
namespace {

// Weston's desktop shell maximises the window with the keyboard on Super+Shift+M.
void press_compositor_maximise()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+shift+m")});
    ASSERT_TRUE(xdotool.waitForFinished(10000))
        << "xdotool: " << xdotool.errorString().toStdString() << " (bash scripts/setup.sh test installs it)";
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

// The colour of a window's content area: the main window's client area under
// the menu bar, or the About window itself.
QColor content_colour(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    return (main ? main->centralWidget() : window)->palette().color(QPalette::Window);
}

// What the window showed while a maximised or full-screen state was in force.
class StateWatch : public QObject {
public:
    explicit StateWatch(QWidget* window) : window_(window), designed_(window->size())
    {
        window->windowHandle()->installEventFilter(this);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_->windowHandle() && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            applied = window_->windowHandle()->windowStates();
            entered = entered || (applied & (Qt::WindowMaximized | Qt::WindowFullScreen));
        }
        if (watched == window_ && event->type() == QEvent::Paint && window_->width() > designed_.width()
            && shown.isNull() && !grab_asked_) {
            // Taken once this frame is out, and before any answer to it can come back.
            grab_asked_ = true;
            content_place = window_->childrenRect();
            QMetaObject::invokeMethod(this, [this] { shown = window_->grab().toImage(); }, Qt::QueuedConnection);
        }
        return false;
    }

    Qt::WindowStates applied = Qt::WindowNoState;
    bool entered = false;
    QImage shown;
    QRect content_place;

private:
    QWidget* window_;
    QSize designed_;
    bool grab_asked_ = false;
};

void maximise_from_compositor(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 5000))
        << "the window did not get the keyboard";
    const QSize whole = window->size();
    // Everything in it, the main window's menu bar too.
    const QRect place = window->childrenRect();
    StateWatch watch(window);

    press_compositor_maximise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.entered; }, 5000)) << "the compositor maximised nothing";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return watch.applied == Qt::WindowNoState && window->size() == whole && !watch.shown.isNull(); },
        5000));

    // While the state was in force the window filled it: its content as
    // designed at the top left, the content's colour around it.
    ASSERT_FALSE(watch.shown.isNull()) << "the window never showed the state's size";
    EXPECT_GT(watch.shown.width(), whole.width());
    EXPECT_GT(watch.shown.height(), whole.height());
    EXPECT_EQ(watch.content_place, place);
    for (const QPoint outside : {QPoint(watch.shown.width() - 1, 0), QPoint(0, watch.shown.height() - 1),
                                 QPoint(watch.shown.width() - 1, watch.shown.height() - 1)})
        EXPECT_EQ(watch.shown.pixelColor(outside), content_colour(window)) << outside.x() << "," << outside.y();

    // Back whole, and the connection to the compositor still good.
    EXPECT_EQ(window->size(), whole);
    EXPECT_EQ(window->childrenRect(), place);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    window->repaint();
    QTest::qWait(200);
}

TEST(CompositorMaximise, BothFixedWindowsSurviveTheCompositorsOwnMaximise)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "no X server to press Weston's keys on";
    TMainForm form;
    TfrmAbout about;
    MainForm = &form;
    frmAbout = &about;

    form.show();
    maximise_from_compositor(&form);
    // The About window is shown last, so it has the keyboard.
    about.show();
    maximise_from_compositor(&about);

    // Still running, and still switching panels.
    control<QAction>(&form, "mnuToggle")->trigger();
    QTest::qWait(50);
    EXPECT_TRUE(control<QWidget>(&form, "CtoV")->isHidden());
    EXPECT_TRUE(control<QWidget>(&form, "VtoC1")->isVisible());
    MainForm = nullptr;
    frmAbout = nullptr;
}

} // namespace
} // namespace vellisk
