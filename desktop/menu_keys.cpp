// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/menu_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include "desktop/focus_history.h"
#include "desktop/program_style.h"

namespace vellisk {

namespace {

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

void reach_by_keyboard(QMenuBar* bar)
{
    // Where the program's style is not the application's, the bar gets its own.
    if (!is_program_style(bar->style())) {
        QStyle* style = program_style(QApplication::style()->name());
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
