// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <gtest/gtest.h>

#include "resources/pictures.h"
#include "resources/workbench_identity.h"

namespace vellisk {
namespace {

// The workbench's menu entry, as the build configured it for installing.
QStringList entry_lines()
{
    QFile entry(QStringLiteral(VELLISK_RESOURCES_DIR "/") + QString::fromUtf8(workbench::identity::desktop_file));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(entry.readAll()).split(u'\n');
}

// The window program reads its identity from the generated header; the
// desktop reads the entry. Both come from one place, and must agree.
TEST(WorkbenchIdentity, TheWindowsIdentityIsItsMenuEntrys)
{
    const QStringList lines = entry_lines();
    ASSERT_FALSE(lines.isEmpty()) << "no entry " << workbench::identity::desktop_file;
    using namespace workbench::identity;
    EXPECT_EQ(std::string(desktop_file), std::string(app_id) + ".desktop");
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=") + name));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=") + app_id));
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + wm_class));
    EXPECT_TRUE(lines.contains(QStringLiteral("Exec=vellisk workbench")));
}

// Compiled in from the installed icon's renderings, at every size a title
// bar or task switcher asks for, and unlike the colour-code window's.
TEST(WorkbenchIdentity, ItsWindowIconIsCompiledInAtEverySize)
{
    const QIcon icon = workbench_icon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(shown.size(), QSize(size, size));
        const QImage installed(QStringLiteral(VELLISK_RESOURCES_DIR "/icons/%1x%1/").arg(size) + workbench::identity::app_id +
                               QStringLiteral(".png"));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), installed.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_NE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              main_icon_image().convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace vellisk
