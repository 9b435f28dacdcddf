// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/menu_keys.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "desktop/focus_history.h"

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

// A blank item on the bar only spaces it out: it has nothing to choose or to
// say, and the arrows pass over it.
bool is_blank(const QAction* item)
{
    return !item->menu() && !item->isSeparator() && item->text().trimmed().isEmpty();
}

bool can_be_highlighted(const QAction* item)
{
    return item->isVisible() && item->isEnabled() && !item->isSeparator() && !is_blank(item);
}

// The keys of a bar: the arrows pass over blank items, and once the bar lets
// go of the focus that F10 gave it, the focus goes back to the control it
// came from. Qt's own keyboard mode, from a real Alt key, hands the focus
// back by itself.
class BarKeys : public QObject {
public:
    explicit BarKeys(QMenuBar* bar) : QObject(bar), bar_(bar)
    {
        follow_focus();
        bar->installEventFilter(this);
        // A choice from a menu, or from the bar itself, lets go of the bar.
        connect(bar, &QMenuBar::triggered, this, [this] { check_soon(); });
        for (QAction* item : bar->actions())
            if (QMenu* menu = item->menu())
                connect(menu, &QMenu::aboutToHide, this, [this] { check_soon(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::NoModifier
            && step_over_blank(key->key() == (bar_->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right) ? 1 : -1))
            return true;
        check_soon();
        return false;
    }

private:
    // Qt steps to the next item that can be highlighted, round the ends; where
    // that is a blank one, the step goes on to the one after it.
    bool step_over_blank(int step)
    {
        const QList<QAction*> items = bar_->actions();
        const qsizetype from = items.indexOf(bar_->activeAction());
        if (from < 0)
            return false;
        const auto at = [&](qsizetype i) { return items.at((i % items.size() + items.size()) % items.size()); };
        qsizetype next = from + step;
        for (; at(next) != at(from); next += step)
            if (at(next)->isVisible() && at(next)->isEnabled() && !at(next)->isSeparator())
                break;
        if (!is_blank(at(next)))
            return false;
        for (next += step; at(next) != at(from); next += step)
            if (can_be_highlighted(at(next)))
                break;
        bar_->setActiveAction(at(next));
        return true;
    }

    void check_soon() { QTimer::singleShot(0, this, [this] { give_back_if_let_go(); }); }

    void give_back_if_let_go()
    {
        if (bar_->activeAction() || QApplication::activePopupWidget())
            return;
        // Left on the bar, a menu of it, or nowhere; a control the user went
        // to, or a window opened by the choice, keeps it.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == bar_ || qobject_cast<QMenu*>(focus))
            give_focus_back(last_focused_control());
    }

    QMenuBar* bar_;
};

} // namespace

QStyle* program_style(const QString& base) { return new AltReachesMenuBar(QStyleFactory::create(base)); }

void reach_by_keyboard(QMenuBar* bar)
{
    // Where the program's style is not the application's, the bar gets its own.
    if (!dynamic_cast<const AltReachesMenuBar*>(bar->style())) {
        auto* style = new AltReachesMenuBar(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(bar);
        bar->setStyle(style);
    }

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    f10->setContext(Qt::WindowShortcut);
    // F10 opens the first menu at its first item and gives the bar the keys,
    // so the arrows also reach the items on the bar itself (Qt's own keyboard
    // mode comes only from a real Alt key).
    new BarKeys(bar);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> items = bar->actions();
        if (items.isEmpty())
            return;
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(items.first());
        if (QMenu* menu = items.first()->menu())
            for (QAction* item : menu->actions())
                if (can_be_highlighted(item)) {
                    menu->setActiveAction(item);
                    break;
                }
    });
}

} // namespace vellisk
