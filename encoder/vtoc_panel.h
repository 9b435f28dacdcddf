// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "encoder/encoder_rules.h"
#include "encoder/nearest_value.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace vellisk {

class Shape;

// The value-to-colour panel: a typed whole number of ohms, painted as a 4-band
// and a 5-band colour code. Nothing is computed while the user types; the
// timer reads the value box and repaints from scratch.
class TVtoC : public QWidget {
    Q_OBJECT

public:
    explicit TVtoC(QWidget* parent = nullptr);
    ~TVtoC() override;

    // The colour table the last tick rebuilt from the swatches.
    const VtocColours& colours() const { return vtoc_colours_; }

public slots:
    void VtoC_tmrTimer();
    void Button1Click();
    void Shape1MouseUp();
    void vtoc_tolChange();
    void butE12SClick();
    void butE24SClick();
    void Button2Click();

private:
    void show_tick(const EncoderTick& tick);
    void blank_bands();
    void paint(Shape* band, int entry);
    void look_up(Series series);

    VtocColours vtoc_colours_{};
    // The legend swatches black to silver, then the 4-band body: what the table is rebuilt from.
    std::array<Shape*, vtoc_colour_count> colour_sources_{};

    QLineEdit* VtoC_txt;
    QLineEdit* txtNN;
    QComboBox* vtoc_tol;
    QLabel* vtocAbbv;
    QLabel* dES;
    std::array<QLabel*, 3> digit_labels_{};
    Shape* Sp4Bnd1;
    Shape* Sp4Bnd2;
    Shape* Sp4Bnd3;
    Shape* Sp4Bnd4;
    Shape* Sp5Bnd1;
    Shape* Sp5Bnd2;
    Shape* Sp5Bnd3;
    Shape* Sp5Bnd4;
    Shape* Sp5Bnd5;
    QTimer* VtoC_tmr;
};

} // namespace vellisk
