// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/resistor_voice.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>

#include "form_base/control_lookup.h"
#include "form_base/qt_text.h"
#include "form_base/shape.h"
#include "model/colour_table.h"

namespace vellisk {

namespace {

// Setting an equal text would still tell screen readers it changed.
void say(QWidget* widget, const QString& name, const QString& description, const QString& tooltip)
{
    // Each property is compared and set on its own, so a recolouring that leaves, say, the tooltip
    // as it was sends no change for it.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
    if (widget->toolTip() != tooltip)
        widget->setToolTip(tooltip);
}

} // namespace

ResistorVoice::ResistorVoice(QWidget* panel, std::string_view body, std::span<const VoicedSlot> bands)
    : QObject(panel), body_(control<Shape>(panel, body))
{
    // Slots are stored in the order of `bands`, which is the order code_wording later receives
    // them in.
    for (const VoicedSlot& slot : bands) {
        Shape* shape = control<Shape>(panel, slot.shape);
        QComboBox* list = slot.list.empty() ? nullptr : control<QComboBox>(panel, slot.list);
        const std::size_t index = slots_.size();
        slots_.push_back({shape, slot.role, list});
        // The lambda keeps the slot's index, not a reference: later push_backs may reallocate
        // `slots_` and would leave a reference dangling.
        const auto resay = [this, index] {
            say_slot(index);
            say_code();
        };
        connect(shape, &Shape::brushChanged, this, resay);
        if (list)
            connect(list, &QComboBox::editTextChanged, this, resay);
        shape->installEventFilter(this);
        say_slot(index);
    }
    // The whole code is said after the loop, once every slot is in `slots_`.
    say_code();
}

bool ResistorVoice::eventFilter(QObject* watched, QEvent* event)
{
    // A slot shown or hidden joins or leaves the code (the decoder's band 3).
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        say_code();
    // The event is only observed: the base filter returns false, so the shape still handles it.
    return QObject::eventFilter(watched, event);
}

ShownSlot ResistorVoice::shown(const Slot& slot) const
{
    // A slot without a list counts as chosen, since its paint is then no pick that could be
    // missing.
    const bool chosen = !slot.list || names_a_choice(slot.role, to_latin1(slot.list->currentText()));
    return {to_tcolor(slot.shape->brushColor()), chosen};
}

void ResistorVoice::say_slot(std::size_t index)
{
    const Slot& slot = slots_[index];
    const SlotWording wording = slot_wording(slot.role, shown(slot), to_tcolor(body_->brushColor()));
    say(slot.shape, QString::fromStdString(wording.name), QString::fromStdString(wording.description),
        QString::fromStdString(wording.tooltip));
}

void ResistorVoice::say_code()
{
    std::vector<ShownSlot> shown_slots;
    // isHidden() is true only for a slot hidden itself. isVisible() would also be false while the
    // panel is not yet on screen, and the code said from the constructor would come out empty.
    for (const Slot& slot : slots_)
        if (!slot.shape->isHidden())
            shown_slots.push_back(shown(slot));
    const QString code = QString::fromStdString(code_wording(shown_slots, to_tcolor(body_->brushColor())));
    say(body_, code, code, code);
}

void voice_legend(QWidget* panel)
{
    for (int row = 0; row < colour_row_count; ++row) {
        const SwatchWording wording = swatch_wording(row);
        const QString spoken = QString::fromStdString(wording.spoken);
        // Name and description both get the spelt-out text; only the tooltip keeps the signs.
        say(control<QWidget>(panel, colour_rows[std::size_t(row)].swatch), spoken, spoken,
            QString::fromStdString(wording.tooltip));
    }
}

} // namespace vellisk
