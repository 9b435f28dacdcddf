// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/lazy_completion.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace vellisk {

namespace {

// Gives the list its completer at its first focus or key, then goes away.
// It watches the line edit as well as the list, because keys can be sent to
// the line edit directly.
class FirstUse : public QObject {
public:
    explicit FirstUse(QComboBox* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            attach_completer();
            break;
        default: break;
        }
        return false;
    }

private:
    void attach_completer()
    {
        list_->removeEventFilter(this);
        list_->lineEdit()->removeEventFilter(this);
        // The settings Qt gives the completer it makes itself.
        auto* completer = new QCompleter(list_->model(), list_->lineEdit());
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCompletionColumn(list_->modelColumn());
        list_->setCompleter(completer);
        deleteLater();
    }

    QComboBox* list_;
};

// With a completer already set, Qt makes none of its own when the list gets
// its line edit. One stand-in serves every list of a panel.
QCompleter* stand_in_for(QComboBox* list)
{
    QObject* panel = list->parent();
    auto* stand_in = panel->findChild<QCompleter*>(QStringLiteral("completionStandIn"), Qt::FindDirectChildrenOnly);
    if (!stand_in) {
        stand_in = new QCompleter(panel);
        stand_in->setObjectName(QStringLiteral("completionStandIn"));
        stand_in->setCompletionMode(QCompleter::InlineCompletion);
    }
    return stand_in;
}

} // namespace

void make_editable(QComboBox* list)
{
    auto* edit = new QLineEdit(list);
    edit->setCompleter(stand_in_for(list));
    // Not setEditable(), which would also build the popup now.
    list->setLineEdit(edit);
    auto* first_use = new FirstUse(list);
    list->installEventFilter(first_use);
    edit->installEventFilter(first_use);
}

} // namespace vellisk
