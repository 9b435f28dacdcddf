// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoder/ctov_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "decoder/ctov_accessible.h"
#include "decoder/ctov_layout.h"
#include "desktop/message_box.h"
#include "form_base/qt_text.h"
#include "form_base/shape.h"
#include "form_base/text_sync.h"
#include "forms/control_builder.h"
#include "model/colour_table.h"
#include "model/window_look.h"

namespace vellisk {

// Runs the colour-to-value panel: it builds the controls from the layout table, fetches them by
// name, then connects their signals. The order matters, because a lookup needs the built controls
// and the handlers use the fetched pointers. Picks paint a band and record a digit or multiplier
// in state_; they do not compute the value. The timer passes state_ and the check box to
// decoder_tick and writes the texts it returns, so a pick shows in the value at the next tick.
TCtoV::TCtoV(QWidget* parent) : QWidget(parent)
{
    build_panel(this, {"TCtoV", 559, 401, panel_background}, ctov_rows());
    name_controls(this, ctov::accessible_names);
    new ResistorVoice(this, ctov::drawing_body, ctov::voiced_slots);
    voice_legend(this);

    // These pointers are borrowed: the controls belong to the panel's widget tree and are deleted
    // with it.
    cbox_bnd1 = control(this, ctov::cbox_bnd1);
    cbox_bnd2 = control(this, ctov::cbox_bnd2);
    cbox_bnd3 = control(this, ctov::cbox_bnd3);
    cbox_multi = control(this, ctov::cbox_multi);
    cbox_tol = control(this, ctov::cbox_tol);
    chk_5band = control(this, ctov::chk_5band);
    sh_bnd1 = control(this, ctov::sh_bnd1);
    sh_bnd2 = control(this, ctov::sh_bnd2);
    sh_bnd3 = control(this, ctov::sh_bnd3);
    sh_bndMulti = control(this, ctov::sh_bndMulti);
    sh_bndTol = control(this, ctov::sh_bndTol);
    res_bgcolor = control(this, ctov::res_bgcolor);
    Shape21 = control(this, ctov::Shape21);
    lbl_tol = control(this, ctov::lbl_tol);
    lbl_toltemp = control(this, ctov::lbl_toltemp);
    temp = control(this, ctov::temp);
    temp2 = control(this, ctov::temp2);
    temp3 = control(this, ctov::temp3);
    txt_val_c2v = control(this, ctov::txt_val_c2v);
    txt_c2v_abbrev = control(this, ctov::txt_c2v_abbrev);
    tmr_c2v_calc = control(this, ctov::tmr_c2v_calc);

    // Connected after the build, so the starting texts reach no handler and state_ keeps its zeros
    // until the user acts. editTextChanged also follows typing, so a handler can meet an empty or
    // half-typed text.
    connect(cbox_bnd1, &QComboBox::editTextChanged, this, guarded([this](const QString&) { cbox_bnd1Change(); }));
    connect(cbox_bnd2, &QComboBox::editTextChanged, this, guarded([this](const QString&) { cbox_bnd2Change(); }));
    connect(cbox_bnd3, &QComboBox::editTextChanged, this, guarded([this](const QString&) { cbox_bnd3Change(); }));
    connect(cbox_multi, &QComboBox::editTextChanged, this, guarded([this](const QString&) { cbox_multiChange(); }));
    connect(cbox_tol, &QComboBox::editTextChanged, this, guarded([this](const QString&) { cbox_tolChange(); }));
    connect(chk_5band, &QCheckBox::toggled, this, guarded([this](bool) { chk_5bandClick(); }));
    connect(tmr_c2v_calc, &QTimer::timeout, this, guarded([this] { tmr_c2v_calcTimer(); }));
}

// QWidget's destructor deletes the child controls after this class's members are gone, so their
// signals are cut first; a late one would otherwise run a handler on a dead state_.
TCtoV::~TCtoV() { disconnect_controls(this); }

// Needs a colour_row that is a valid index into colour_rows, and a legend already built with that
// row's swatch.
void TCtoV::paint_from_swatch(Shape* band, int colour_row)
{
    // The legend swatch is the one source of a band's display colour.
    const auto* swatch = control<Shape>(this, colour_rows[std::size_t(colour_row)].swatch);
    band->setBrushColor(swatch->brushColor());
}

void TCtoV::pick_band(QComboBox* list, Shape* slot, std::int32_t& digit)
{
    // Throws when the first character is no digit, before anything is painted or recorded, so the
    // slot and the digit keep their last values. Otherwise the two change separately: a lone "7"
    // records 7 and leaves the slot's colour alone, and an empty text changes neither.
    const BandPick pick = band_pick(to_latin1(list->currentText()));
    if (pick.colour_row)
        paint_from_swatch(slot, *pick.colour_row);
    if (pick.digit)
        digit = *pick.digit;
}

void TCtoV::cbox_bnd1Change() { pick_band(cbox_bnd1, sh_bnd1, state_.dig_bnd1); }
void TCtoV::cbox_bnd2Change() { pick_band(cbox_bnd2, sh_bnd2, state_.dig_bnd2); }
void TCtoV::cbox_bnd3Change() { pick_band(cbox_bnd3, sh_bnd3, state_.dig_bnd3); }

void TCtoV::cbox_multiChange()
{
    const auto row = multiplier_row_for(to_latin1(cbox_multi->currentText()));
    // A text that names no multiplier keeps the last colour and factor, so the value does not drop
    // to 0 during typing.
    if (!row)
        return;
    paint_from_swatch(sh_bndMulti, *row);
    state_.c2v_multi = colour_rows[std::size_t(*row)].multiplier;
}

void TCtoV::chk_5bandClick()
{
    const bool five_band = chk_5band->isChecked();
    // Only visibility changes. The third digit stays in state_ and the tick leaves it out while
    // the box is unticked: 4, 7 and 2 read as 47, and as 472 once it is ticked again.
    for (std::string_view name : ctov_band3_controls)
        control<QWidget>(this, name)->setVisible(five_band);
}

void TCtoV::cbox_tolChange()
{
    // Hidden before the text is looked up, so any change removes the note on the default
    // tolerance, even one that matches no entry; nothing in this class shows it again.
    lbl_toltemp->hide();
    Shape21->hide();

    const auto index = tolerance_index_for(to_latin1(cbox_tol->currentText()));
    if (!index)
        return;
    const ToleranceEntry& entry = tolerance_entries[std::size_t(*index)];
    if (entry.source == ToleranceSource::NoBand)
        sh_bndTol->setBrushColor(res_bgcolor->brushColor()); // darker than the body, so it still shows
    else
        paint_from_swatch(sh_bndTol, entry.row);
    set_text_if_changed(lbl_tol, entry.label);
    speak_signs_in_words(lbl_tol);
}

void TCtoV::tmr_c2v_calcTimer()
{
    // Digits 4 and 7 with a multiplier of 100 give 47 * 100 = 4700 ohms, worked out afresh at each
    // tick, so no handler has to ask for an update.
    const DecoderReadout readout = decoder_tick(state_, chk_5band->isChecked());
    set_text_if_changed(temp, readout.digits[0]);
    set_text_if_changed(temp2, readout.digits[1]);
    set_text_if_changed(temp3, readout.digits[2]);
    set_text_if_changed(txt_val_c2v, readout.value);
    if (readout.abbreviation)
        set_text_if_changed(txt_c2v_abbrev, *readout.abbreviation);
}

} // namespace vellisk
