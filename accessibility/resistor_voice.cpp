// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/resistor_voice.h"

#include <QEvent>
#include <QWidget>

#include "forms/control_lookup.h"
#include "forms/qt_text.h"
#include "forms/shape.h"
#include "model/colour_table.h"

namespace vellisk {

namespace {

// Setting an equal text would still tell screen readers it changed.
void say(QWidget* widget, const QString& name, const QString& description)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
    if (widget->toolTip() != name)
        widget->setToolTip(name);
}

} // namespace

ResistorVoice::ResistorVoice(QWidget* panel, std::string_view body, std::span<const VoicedSlot> bands)
    : QObject(panel), body_(control<Shape>(panel, body))
{
    for (const VoicedSlot& slot : bands) {
        Shape* shape = control<Shape>(panel, slot.shape);
        const std::size_t index = slots_.size();
        slots_.emplace_back(shape, slot.role);
        connect(shape, &Shape::brushChanged, this, [this, index] {
            say_slot(index);
            say_code();
        });
        shape->installEventFilter(this);
        say_slot(index);
    }
    say_code();
}

bool ResistorVoice::eventFilter(QObject* watched, QEvent* event)
{
    // A slot shown or hidden joins or leaves the code (the decoder's band 3).
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        say_code();
    return QObject::eventFilter(watched, event);
}

void ResistorVoice::say_slot(std::size_t index)
{
    const auto& [shape, role] = slots_[index];
    const SlotWording wording =
        slot_wording(role, to_tcolor(shape->brushColor()), to_tcolor(body_->brushColor()));
    say(shape, QString::fromStdString(wording.name), QString::fromStdString(wording.description));
}

void ResistorVoice::say_code()
{
    std::vector<TColor> painted;
    for (const auto& [shape, role] : slots_)
        if (!shape->isHidden())
            painted.push_back(to_tcolor(shape->brushColor()));
    const QString code = QString::fromStdString(code_wording(painted, to_tcolor(body_->brushColor())));
    say(body_, code, code);
}

void voice_legend(QWidget* panel)
{
    for (int row = 0; row < colour_row_count; ++row) {
        const QString wording = QString::fromStdString(swatch_wording(row));
        say(control<QWidget>(panel, colour_rows[std::size_t(row)].swatch), wording, wording);
    }
}

} // namespace vellisk
