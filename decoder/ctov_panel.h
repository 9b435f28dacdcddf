// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "decoder/decoder_rules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace vellisk {

class Shape;

// The colour-to-value panel: band lists under a drawn resistor. Picks only
// record digits and paint bands; the timer computes the value from scratch.
class TCtoV : public QWidget {
    Q_OBJECT

public:
    explicit TCtoV(QWidget* parent = nullptr);
    ~TCtoV() override;

    const DecoderState& state() const { return state_; }

public slots:
    void cbox_bnd1Change();
    void cbox_bnd2Change();
    void tmr_c2v_calcTimer();
    void cbox_bnd3Change();
    void cbox_multiChange();
    void chk_5bandClick();
    void cbox_tolChange();

private:
    void pick_band(QComboBox* list, Shape* slot, std::int32_t& digit);
    void paint_from_swatch(Shape* band, int colour_row);

    DecoderState state_;

    QComboBox* cbox_bnd1;
    QComboBox* cbox_bnd2;
    QComboBox* cbox_bnd3;
    QComboBox* cbox_multi;
    QComboBox* cbox_tol;
    QCheckBox* chk_5band;
    Shape* sh_bnd1;
    Shape* sh_bnd2;
    Shape* sh_bnd3;
    Shape* sh_bndMulti;
    Shape* sh_bndTol;
    Shape* res_bgcolor;
    Shape* Shape21;
    QLabel* lbl_tol;
    QLabel* lbl_toltemp;
    QLabel* temp;
    QLabel* temp2;
    QLabel* temp3;
    QLineEdit* txt_val_c2v;
    QLineEdit* txt_c2v_abbrev;
    QTimer* tmr_c2v_calc;
};

} // namespace vellisk
