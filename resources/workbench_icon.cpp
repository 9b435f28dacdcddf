// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include <QString>

namespace vellisk {

QIcon workbench_icon()
{
    // The installed icon's renderings, compiled in (resources/CMakeLists.txt).
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/workbench/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace vellisk
