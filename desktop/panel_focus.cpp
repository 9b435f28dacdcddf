// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/panel_focus.h"

#include <QComboBox>
#include <QWidget>
#include <vector>

namespace vellisk {

namespace {

bool takes_tab_focus(const QWidget* widget)
{
    // An editable list's edit field stands for the list itself.
    if (qobject_cast<const QComboBox*>(widget->parentWidget()))
        return false;
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

} // namespace

void focus_first_control(QWidget* panel)
{
    // The window's whole chain in Tab order; a panel's controls form one run of
    // it, and the run starts where the control before it lies outside the panel.
    std::vector<QWidget*> chain;
    QWidget* window = panel->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (takes_tab_focus(w))
            chain.push_back(w);

    QWidget* first = nullptr;
    for (std::size_t i = 0; i < chain.size() && !first; ++i) {
        QWidget* before = chain[(i + chain.size() - 1) % chain.size()];
        if (panel->isAncestorOf(chain[i]) && (!panel->isAncestorOf(before) || chain.size() == 1))
            first = chain[i];
    }
    if (!first)
        for (QWidget* w : chain)
            if (panel->isAncestorOf(w)) {
                first = w;
                break;
            }
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

} // namespace vellisk
