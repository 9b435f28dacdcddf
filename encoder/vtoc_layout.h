// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include "form_base/control_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vellisk {

class Shape;

// The value-to-colour panel's controls, in creation order.
std::span<const ControlRow> vtoc_rows();

// The names the panel and its host reach a control by; the table uses the same.
namespace vtoc {
// spBG is the 4-band body: its brush is the colour that blanks a band.
inline constexpr ControlName<Shape> spBG{"spBG"}, Sp4Bnd1{"Sp4Bnd1"}, Sp4Bnd2{"Sp4Bnd2"}, Sp4Bnd3{"Sp4Bnd3"},
    Sp4Bnd4{"Sp4Bnd4"}, Sp5Bnd1{"Sp5Bnd1"}, Sp5Bnd2{"Sp5Bnd2"}, Sp5Bnd3{"Sp5Bnd3"}, Sp5Bnd4{"Sp5Bnd4"},
    Sp5Bnd5{"Sp5Bnd5"}, Shape1{"Shape1"}, Shape14{"Shape14"};
inline constexpr ControlName<QLabel> Vtoc_dlbl1{"Vtoc_dlbl1"}, Vtoc_dlbl2{"Vtoc_dlbl2"}, Vtoc_dlbl3{"Vtoc_dlbl3"},
    vtocAbbv{"vtocAbbv"}, dES{"dES"}, label4546{"label4546"}, Tol{"Tol"}, Label4{"Label4"};
inline constexpr ControlName<QLineEdit> VtoC_txt{"VtoC_txt"}, txtNN{"txtNN"};
inline constexpr ControlName<QComboBox> vtoc_tol{"vtoc_tol"};
inline constexpr ControlName<QPushButton> Button1{"Button1"}, butE12S{"butE12S"}, butE24S{"butE24S"},
    Button2{"Button2"};
inline constexpr ControlName<QTimer> VtoC_tmr{"VtoC_tmr"};

// The labels that show the value's first three characters, in order.
inline constexpr std::array digit_labels{Vtoc_dlbl1, Vtoc_dlbl2, Vtoc_dlbl3};
} // namespace vtoc

} // namespace vellisk
