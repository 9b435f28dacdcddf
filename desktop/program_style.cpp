// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace vellisk {

namespace {

// A style's standard icon, made the first time it is drawn or measured. Qt
// makes a menu bar's overflow button, and its icon, with the bar; it shows
// only when the bar's items do not fit, which in a window of fixed size they
// always do. Its icon's pictures, and the search for the image readers they
// need, were a thirtieth of the program's work on the way to its first window.
class StandardIconOnFirstUse : public QIconEngine {
public:
    StandardIconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A style's standard icon is never empty: no need to make it to say so.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vellisk_standard_icon"); }
    QIconEngine* clone() const override { return new StandardIconOnFirstUse(*this); }

private:
    const QIcon& icon()
    {
        if (!made_ && style_)
            icon_ = style_->standardIcon(which_);
        made_ = true;
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

// The program's style: a base style as it is, with a lone Alt leading to the
// menu bar as it does on other desktops (Qt leaves that to the style), and
// the menu bar's overflow icon made only if it is ever seen.
//
// Qt's keyboard mode selects the first item without opening its menu, and
// some styles (Fusion among them) highlight only an item whose menu is open:
// the bar would take the keys and show no item. While the bar has the keys,
// its selected item is drawn highlighted as an open one is.
class AltReachesMenuBar : public QProxyStyle {
public:
    explicit AltReachesMenuBar(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem highlighted = *item;
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Asked with no option, the icon depends on nothing that could change before it is made.
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new StandardIconOnFirstUse(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QStyle* program_style(const QString& base) { return new AltReachesMenuBar(QStyleFactory::create(base)); }

bool is_program_style(const QStyle* style) { return dynamic_cast<const AltReachesMenuBar*>(style); }

} // namespace vellisk
