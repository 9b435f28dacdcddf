// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder/vtoc_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <limits>

#include "desktop/message_box.h"
#include "desktop/process_exit.h"
#include "encoder/vtoc_accessible.h"
#include "encoder/vtoc_layout.h"
#include "form_base/qt_text.h"
#include "form_base/shape.h"
#include "form_base/text_sync.h"
#include "forms/control_builder.h"
#include "model/colour_table.h"
#include "model/window_look.h"

namespace vellisk {

TVtoC::TVtoC(QWidget* parent) : QWidget(parent)
{
    build_panel(this, {"TVtoC", 553, 378, panel_background}, vtoc_rows());
    name_controls(this, vtoc::accessible_names);
    new ResistorVoice(this, vtoc::four_band_body, vtoc::four_band_slots);
    new ResistorVoice(this, vtoc::five_band_body, vtoc::five_band_slots);
    voice_legend(this);

    for (int row = 0; row < colour_row_count; ++row)
        colour_sources_[std::size_t(row)] = control<Shape>(this, colour_rows[std::size_t(row)].swatch);
    colour_sources_[vtoc_blank_entry] = control(this, vtoc::spBG);

    VtoC_txt = control(this, vtoc::VtoC_txt);
    txtNN = control(this, vtoc::txtNN);
    vtoc_tol = control(this, vtoc::vtoc_tol);
    vtocAbbv = control(this, vtoc::vtocAbbv);
    dES = control(this, vtoc::dES);
    for (std::size_t i = 0; i < digit_labels_.size(); ++i)
        digit_labels_[i] = control(this, vtoc::digit_labels[i]);
    Sp4Bnd1 = control(this, vtoc::Sp4Bnd1);
    Sp4Bnd2 = control(this, vtoc::Sp4Bnd2);
    Sp4Bnd3 = control(this, vtoc::Sp4Bnd3);
    Sp4Bnd4 = control(this, vtoc::Sp4Bnd4);
    Sp5Bnd1 = control(this, vtoc::Sp5Bnd1);
    Sp5Bnd2 = control(this, vtoc::Sp5Bnd2);
    Sp5Bnd3 = control(this, vtoc::Sp5Bnd3);
    Sp5Bnd4 = control(this, vtoc::Sp5Bnd4);
    Sp5Bnd5 = control(this, vtoc::Sp5Bnd5);
    VtoC_tmr = control(this, vtoc::VtoC_tmr);

    // Digits are read left to right whatever the desktop's reading order, and
    // any length may be typed: the tick decides what a text means.
    VtoC_txt->setLayoutDirection(Qt::LeftToRight);
    VtoC_txt->setMaxLength(std::numeric_limits<int>::max());
    txtNN->setMaxLength(std::numeric_limits<int>::max());

    connect(VtoC_tmr, &QTimer::timeout, this, guarded([this] { VtoC_tmrTimer(); }));
    connect(control(this, vtoc::Button1), &QPushButton::clicked, this,
            guarded([this](bool) { Button1Click(); }));
    connect(control(this, vtoc::Shape1), &Shape::mouseReleased, this, guarded([this] { Shape1MouseUp(); }));
    connect(vtoc_tol, &QComboBox::editTextChanged, this, guarded([this](const QString&) { vtoc_tolChange(); }));
    connect(control(this, vtoc::butE12S), &QPushButton::clicked, this,
            guarded([this](bool) { butE12SClick(); }));
    connect(control(this, vtoc::butE24S), &QPushButton::clicked, this,
            guarded([this](bool) { butE24SClick(); }));
    connect(control(this, vtoc::Button2), &QPushButton::clicked, this,
            guarded([this](bool) { Button2Click(); }));
}

TVtoC::~TVtoC() { disconnect_controls(this); }

void TVtoC::paint(Shape* band, int entry) { band->setBrushColor(to_qcolor(vtoc_colours_[std::size_t(entry)])); }

void TVtoC::blank_bands()
{
    for (Shape* band : {Sp5Bnd1, Sp5Bnd2, Sp5Bnd3, Sp5Bnd4, Sp4Bnd1, Sp4Bnd2, Sp4Bnd3})
        paint(band, vtoc_blank_entry);
}

void TVtoC::show_tick(const EncoderTick& tick)
{
    switch (tick.end) {
    case TickEnd::TooLarge:
        // Emptied before the message: the ticks that run while it shows find
        // nothing to complain about, so it comes up once. Qt holds a timer
        // back while its own handler runs, and this box is shown from the
        // tick; restarting the timer lets the ticks go on while the box is
        // up, so the panel blanks behind it at once.
        set_text_if_changed(VtoC_txt, "");
        if (VtoC_tmr->isActive())
            VtoC_tmr->start();
        show_message(too_large_message);
        [[fallthrough]];
    case TickEnd::Blank:
        // The tolerance bands and the digit labels keep what they had.
        set_text_if_changed(VtoC_txt, "");
        set_text_if_changed(vtocAbbv, "");
        blank_bands();
        return;
    case TickEnd::Painted:
    case TickEnd::NotWholeNumber: break;
    }

    if (tick.abbreviation)
        set_text_if_changed(vtocAbbv, *tick.abbreviation);
    // Each digit's bands, 4-band first; the 4-band resistor has no third digit.
    const std::array<std::array<Shape*, 2>, 3> digit_bands{{{Sp4Bnd1, Sp5Bnd1}, {Sp4Bnd2, Sp5Bnd2}, {Sp5Bnd3}}};
    for (std::size_t i = 0; i < tick.digits.size(); ++i) {
        set_text_if_changed(digit_labels_[i], tick.digits[i].text);
        if (tick.digits[i].entry)
            for (Shape* band : digit_bands[i])
                if (band)
                    paint(band, *tick.digits[i].entry);
    }
    if (tick.multipliers) {
        paint(Sp4Bnd3, tick.multipliers->four_band);
        paint(Sp5Bnd4, tick.multipliers->five_band);
    }
    if (tick.end == TickEnd::NotWholeNumber)
        set_text_if_changed(VtoC_txt, "");
}

void TVtoC::VtoC_tmrTimer()
{
    for (std::size_t i = 0; i < vtoc_colours_.size(); ++i)
        vtoc_colours_[i] = to_tcolor(colour_sources_[i]->brushColor());
    show_tick(encoder_tick(text_of(VtoC_txt)));
}

void TVtoC::Button1Click() { end_process_now(); }

void TVtoC::Shape1MouseUp()
{
    // Each flips on its own: the panel may be hidden, so ask for the label's
    // own setting, not whether it shows.
    for (QLabel* label : {digit_labels_[0], digit_labels_[1], digit_labels_[2], dES})
        label->setHidden(!label->isHidden());
}

void TVtoC::vtoc_tolChange()
{
    // The swatches are read now, not through the table the last tick rebuilt.
    const auto entry = tolerance_entry(to_latin1(vtoc_tol->currentText()));
    if (!entry)
        return;
    const QColor colour = colour_sources_[std::size_t(*entry)]->brushColor();
    Sp4Bnd4->setBrushColor(colour);
    Sp5Bnd5->setBrushColor(colour);
}

void TVtoC::look_up(Series series)
{
    const std::string typed = text_of(VtoC_txt);
    if (typed.empty())
        return;
    set_text_if_changed(dES, working_figure(typed));
    // A figure that is no integer throws from here, leaving txtNN as it was.
    const std::string result = nearest_value(typed, series);
    set_text_if_changed(txtNN, result);
}

void TVtoC::butE12SClick() { look_up(Series::E12); }
void TVtoC::butE24SClick() { look_up(Series::E24); }

void TVtoC::Button2Click() { set_text_if_changed(VtoC_txt, text_of(txtNN)); }

} // namespace vellisk
