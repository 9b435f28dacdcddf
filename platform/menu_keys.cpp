// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/menu_keys.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>

namespace vellisk {

namespace {

// The application's own style, with a lone Alt leading to the menu bar as it
// does on other desktops; Qt leaves that to the style.
class AltReachesMenuBar : public QProxyStyle {
public:
    AltReachesMenuBar() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void reach_by_keyboard(QMenuBar* bar)
{
    auto* style = new AltReachesMenuBar;
    style->setParent(bar);
    bar->setStyle(style);

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    // F10 opens the first menu and gives the bar the keys, so the arrows also
    // reach the items on the bar itself (Qt's own keyboard mode comes only from
    // a real Alt key).
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> items = bar->actions();
        if (items.isEmpty())
            return;
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(items.first());
    });
}

} // namespace vellisk
