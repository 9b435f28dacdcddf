// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/workbench_program.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

#include "resources/pictures.h"
#include "resources/workbench_identity.h"
#include "workbench/parts_page.h"
#include "workbench/workbench_window.h"

namespace vellisk {

int run_workbench(const std::vector<std::string>& options)
{
    QString stock;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == "--stock" && i + 1 < options.size()) {
            stock = QString::fromStdString(options[++i]);
        } else {
            std::fprintf(stderr, "vellisk: unexpected '%s' for the workbench\n", options[i].c_str());
            return 2;
        }
    }
    // What docks and task bars match the window to its own menu entry and
    // icon by: the X11 class comes from the application's name, the Wayland
    // app id from the desktop file's.
    QApplication::setApplicationName(QString::fromUtf8(workbench::identity::wm_class));
    QApplication::setApplicationDisplayName(QString::fromUtf8(workbench::identity::name));
    QApplication::setDesktopFileName(QString::fromUtf8(workbench::identity::app_id));
    // Fusion as it is: the program's own style only adds to a menu bar, which
    // the workbench has none of.
    QApplication::setStyle(QStringLiteral("Fusion"));
    workbench::WorkbenchWindow window;
    if (!stock.isEmpty())
        window.parts()->open(QFileInfo(stock).absoluteFilePath());
    window.show();
    // The icon's seven renderings are read once the window is up: a dock
    // finds the window's icon through its menu entry, by the class and id
    // above, and reading them first would hold up the window by a tenth.
    QTimer::singleShot(0, &window, [] { QApplication::setWindowIcon(workbench_icon()); });
    return QApplication::exec();
}

} // namespace vellisk
