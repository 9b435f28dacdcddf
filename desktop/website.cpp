// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/website.h"

#include <QDesktopServices>
#include <QUrl>
#include <string>

#include "desktop/message_box.h"

namespace vellisk {

const char* website_address() { return VELLISK_WEBSITE; }

void open_website()
{
    // A desktop with no browser, or no way to start one, answers false.
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(website_address()))))
        show_message(std::string("The desktop could not open the website in a web browser.\n\n"
                                 "Its address, to copy into a browser:\n") +
                     website_address());
}

} // namespace vellisk
