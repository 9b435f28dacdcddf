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

    const EncoderState& state() const { return state_; }

public slots:
    void VtoC_tmrTimer();
    void Button1Click();
    void Shape1MouseUp();
    void vtoc_tolChange();
    void butE12SClick();
    void butE24SClick();
    void Button2Click();

private:
    void apply(const TickEffect& effect);
    void look_up(Series series);

    EncoderState state_;

    // The legend swatches black to silver, then the 4-band body: the tick's colours.
    std::array<Shape*, vtoc_colour_count> colour_sources_{};
    std::array<Shape*, encoder_band_names.size()> bands_{};
    std::array<QWidget*, encoder_text_names.size()> texts_{};

    QLineEdit* VtoC_txt;
    QLineEdit* txtNN;
    QComboBox* vtoc_tol;
    QLabel* dES;
    Shape* Sp4Bnd4;
    Shape* Sp5Bnd5;
    QTimer* VtoC_tmr;
};

} // namespace vellisk
