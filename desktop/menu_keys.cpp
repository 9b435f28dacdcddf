// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/menu_keys.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPointer>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace vellisk {

namespace {

// The application's own style, with a lone Alt leading to the menu bar as it
// does on other desktops; Qt leaves that to the style.
//
// Qt's keyboard mode selects the first item without opening its menu, and
// some styles (Fusion among them) highlight only an item whose menu is open:
// the bar would take the keys and show no item. While the bar has the keys,
// its selected item is drawn highlighted as an open one is.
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
};

// F10 leaves the focus on the bar without Qt's keyboard mode, which would
// otherwise hand it back when the bar lets go: this hands it back instead.
class FocusReturn : public QObject {
public:
    explicit FocusReturn(QMenuBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

    void remember(QWidget* focus) { back_ = focus; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && back_)
            QTimer::singleShot(0, this, [this] { give_back_if_let_go(); });
        return false;
    }

private:
    void give_back_if_let_go()
    {
        if (!back_ || bar_->activeAction() || QApplication::activePopupWidget())
            return;
        // Left on the bar, a menu of it, or nowhere; a control the user went to keeps it.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == bar_ || qobject_cast<QMenu*>(focus))
            back_->setFocus(Qt::MenuBarFocusReason);
        back_ = nullptr;
    }

    QMenuBar* bar_;
    QPointer<QWidget> back_;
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
    // a real Alt key); Escape hands the focus back.
    auto* focus_return = new FocusReturn(bar);
    QObject::connect(f10, &QShortcut::activated, bar, [bar, focus_return] {
        const QList<QAction*> items = bar->actions();
        if (items.isEmpty())
            return;
        if (QApplication::focusWidget() != bar)
            focus_return->remember(QApplication::focusWidget());
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(items.first());
    });
}

} // namespace vellisk
