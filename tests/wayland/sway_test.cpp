// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "forms/control_builder.h"

// Runs on a headless sway (see run_under_sway.sh), a tiling compositor: a
// window of fixed size is floated at its own size rather than stretched over
// a tile, each time it is shown, and still survives what the compositor does
// to it on its own.
namespace vellisk {
namespace {

QJsonObject swaymsg(const QStringList& arguments)
{
    QProcess sway;
    sway.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("--raw")} + arguments);
    EXPECT_TRUE(sway.waitForFinished(10000)) << sway.errorString().toStdString();
    const QJsonDocument answer = QJsonDocument::fromJson(sway.readAllStandardOutput());
    return answer.isArray() ? answer.array().first().toObject() : answer.object();
}

// How sway holds the window of this title: "floating_con" or "con" (a tile).
QString placement(const QJsonObject& node, const QString& title)
{
    if (node.value(QStringLiteral("name")).toString() == title && node.contains(QStringLiteral("pid")))
        return node.value(QStringLiteral("type")).toString();
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (const QString found = placement(child.toObject(), title); !found.isEmpty())
                return found;
    return {};
}

QString placement(const QString& title)
{
    return placement(swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")}), title);
}

TEST(Sway, FixedWindowsFloatAtTheirOwnSizeEachTimeTheyShow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("SWAYSOCK"));
    TMainForm form;
    TfrmAbout about;
    MainForm = &form;
    frmAbout = &about;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize whole = form.size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !placement(QStringLiteral("Vellisk")).isEmpty(); }, 5000));
    EXPECT_EQ(placement(QStringLiteral("Vellisk")), QStringLiteral("floating_con"));
    EXPECT_EQ(form.size(), whole);

    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !placement(QStringLiteral("About Vellisk")).isEmpty(); }, 5000));
        EXPECT_EQ(placement(QStringLiteral("About Vellisk")), QStringLiteral("floating_con"));
        about.hide();
        QTest::qWait(200);
    }
    // Hidden and shown again: floated again.
    form.hide();
    QTest::qWait(200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !placement(QStringLiteral("Vellisk")).isEmpty(); }, 5000));
    EXPECT_EQ(placement(QStringLiteral("Vellisk")), QStringLiteral("floating_con"));

    // The compositor's own full screen, and a tile the user makes of it: the
    // window takes the size that comes, asks to leave full screen, and runs on.
    for (const char* command : {"fullscreen enable", "floating disable"}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(swaymsg({QStringLiteral("[title=\"^Vellisk$\"] ") + QLatin1String(command)})
                        .value(QStringLiteral("success")).toBool());
        QTest::qWait(500);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->windowStates() == Qt::WindowNoState; }, 5000));
    control<QAction>(&form, "mnuToggle")->trigger();
    QTest::qWait(50);
    EXPECT_TRUE(control<QWidget>(&form, "VtoC1")->isVisible());
    EXPECT_EQ(form.centralWidget()->size(), QSize(569, 391));
    MainForm = nullptr;
    frmAbout = nullptr;
}

} // namespace
} // namespace vellisk
