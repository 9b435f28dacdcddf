// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace vellisk {

namespace {

// How long a window manager may take to report its frame before the window
// stays where its client area alone is centred.
constexpr int frame_wait_ms = 3000;

QRect centred(QSize size, const QScreen* screen)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry());
}

// The frame a window manager draws is known only once the window is mapped.
// When it shows up, the whole window, frame included, moves to the centre once.
class CentreWithFrame : public QObject {
public:
    explicit CentreWithFrame(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        QTimer::singleShot(frame_wait_ms, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest:
            QTimer::singleShot(0, this, [this] { centre_if_framed(); });
            break;
        default: break;
        }
        return false;
    }

private:
    void centre_if_framed()
    {
        if (done_ || !window_->isVisible())
            return;
        const QRect frame = window_->frameGeometry();
        if (frame.size() == window_->size())
            return; // not reported yet
        done_ = true;
        if (const QScreen* screen = window_->screen())
            window_->move(centred(frame.size(), screen).topLeft());
        deleteLater();
    }

    QWidget* window_;
    bool done_ = false;
};

} // namespace

void centre_on_screen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    window->setGeometry(centred(window->size(), screen));
    if (!window->isVisible())
        new CentreWithFrame(window);
}

} // namespace vellisk
