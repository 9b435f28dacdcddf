// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include "desktop/website.h"

namespace vellisk::testing {

// Stands in for the desktop's browser while it lives: every request to open
// the website's address lands in `opened` instead. A refusing catcher stands
// for a desktop with no browser: the request fails, as QDesktopServices
// reports a handler it cannot call (with a warning of its own).
class WebsiteCatcher : public QObject {
    Q_OBJECT

public:
    enum Answer { Opens, Refuses };

    explicit WebsiteCatcher(Answer answer = Opens)
    {
        QDesktopServices::setUrlHandler(website().scheme(), this, answer == Opens ? "open" : "no_such_handler");
    }
    ~WebsiteCatcher() override { QDesktopServices::unsetUrlHandler(website().scheme()); }

    static QUrl website() { return QUrl(QString::fromLatin1(website_address())); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace vellisk::testing
