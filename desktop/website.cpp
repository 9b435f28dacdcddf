// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/website.h"

#include <QDesktopServices>
#include <QUrl>

namespace vellisk {

const char* website_address() { return VELLISK_WEBSITE; }

void open_website()
{
    (void)QDesktopServices::openUrl(QUrl(QString::fromLatin1(website_address())));
}

} // namespace vellisk
