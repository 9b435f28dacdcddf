// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <span>
#include <string_view>
#include <vector>

#include "accessibility/band_wording.h"

class QComboBox;
class QWidget;

namespace vellisk {

class Shape;

struct VoicedSlot {
    std::string_view shape;
    SlotRole role;
    std::string_view list = {}; // the list whose picks paint it, if any
};

// Gives a drawn resistor words: each band slot's name, description and
// tooltip say its band, colour and meaning, and the body names the whole code.
// A slot whose list names none of its items is "not chosen", whatever it shows.
// They follow every repaint of a slot, every change of its list's text and
// every slot shown or hidden; an unchanged slot sends nothing.
class ResistorVoice : public QObject {
public:
    // `bands` in band order, the tolerance slot last; the body's own colour
    // is the one that leaves a slot empty.
    ResistorVoice(QWidget* panel, std::string_view body, std::span<const VoicedSlot> bands);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        Shape* shape;
        SlotRole role;
        QComboBox* list; // null where no list paints it
    };

    ShownSlot shown(const Slot& slot) const;
    void say_slot(std::size_t index);
    void say_code();

    Shape* body_;
    std::vector<Slot> slots_;
};

// Every legend swatch of a panel says its colour, digit, multiplier and any tolerance.
void voice_legend(QWidget* panel);

} // namespace vellisk
