// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/control_keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vellisk {

namespace {

bool is_step(const QKeyEvent* key)
{
    // Alt+Down drops the list and Ctrl+arrows complete: Qt keeps those.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && held == Qt::NoModifier;
}

// Qt steps from its current index, which a typed or start text leaves behind
// on whatever item was current before. Just before a step, the current item
// becomes the one the text names, quietly: the text itself does not change.
class StepFromText : public QObject {
public:
    explicit StepFromText(QComboBox* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && is_step(static_cast<QKeyEvent*>(event)))
            align_index();
        return false;
    }

private:
    void align_index()
    {
        const QString text = list_->currentText();
        const int named = list_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (named == list_->currentIndex())
            return;
        const QSignalBlocker quiet(list_);
        const QSignalBlocker quiet_edit(list_->lineEdit());
        list_->setCurrentIndex(named);
        // With no current item an editable list empties its text: put it back.
        if (list_->lineEdit() && list_->lineEdit()->text() != text)
            list_->lineEdit()->setText(text);
    }

    QComboBox* list_;
};

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

} // namespace

void step_from_named_item(QComboBox* list)
{
    auto* filter = new StepFromText(list);
    list->installEventFilter(filter);
    if (list->lineEdit())
        list->lineEdit()->installEventFilter(filter);
}

void press_on_enter(QPushButton* button) { button->installEventFilter(new EnterPresses(button)); }

} // namespace vellisk
