// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include "desktop/website.h"

namespace vellisk::testing {

// Stands in for the desktop's browser while it lives: every request to open
// the website's address lands in `opened` instead.
class WebsiteCatcher : public QObject {
    Q_OBJECT

public:
    WebsiteCatcher() { QDesktopServices::setUrlHandler(website().scheme(), this, "open"); }
    ~WebsiteCatcher() override { QDesktopServices::unsetUrlHandler(website().scheme()); }

    static QUrl website() { return QUrl(QString::fromLatin1(website_address())); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace vellisk::testing
