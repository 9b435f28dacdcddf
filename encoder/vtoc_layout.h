#pragma once

#include <array>
#include <span>

#include "platform/control_table.h"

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
inline constexpr ControlName<Shape> spBG{"spBG"}; // the 4-band body: its brush blanks a band
inline constexpr ControlName<Shape> Sp4Bnd1{"Sp4Bnd1"};
inline constexpr ControlName<Shape> Sp4Bnd2{"Sp4Bnd2"};
inline constexpr ControlName<Shape> Sp4Bnd3{"Sp4Bnd3"};
inline constexpr ControlName<Shape> Sp4Bnd4{"Sp4Bnd4"};
inline constexpr ControlName<Shape> Sp5Bnd1{"Sp5Bnd1"};
inline constexpr ControlName<Shape> Sp5Bnd2{"Sp5Bnd2"};
inline constexpr ControlName<Shape> Sp5Bnd3{"Sp5Bnd3"};
inline constexpr ControlName<Shape> Sp5Bnd4{"Sp5Bnd4"};
inline constexpr ControlName<Shape> Sp5Bnd5{"Sp5Bnd5"};
inline constexpr ControlName<Shape> Shape1{"Shape1"};
inline constexpr ControlName<QLabel> Vtoc_dlbl1{"Vtoc_dlbl1"};
inline constexpr ControlName<QLabel> Vtoc_dlbl2{"Vtoc_dlbl2"};
inline constexpr ControlName<QLabel> Vtoc_dlbl3{"Vtoc_dlbl3"};
inline constexpr ControlName<QLabel> vtocAbbv{"vtocAbbv"};
inline constexpr ControlName<QLabel> dES{"dES"};
inline constexpr ControlName<QLineEdit> VtoC_txt{"VtoC_txt"};
inline constexpr ControlName<QLineEdit> txtNN{"txtNN"};
inline constexpr ControlName<QComboBox> vtoc_tol{"vtoc_tol"};
inline constexpr ControlName<QPushButton> Button1{"Button1"};
inline constexpr ControlName<QPushButton> butE12S{"butE12S"};
inline constexpr ControlName<QPushButton> butE24S{"butE24S"};
inline constexpr ControlName<QPushButton> Button2{"Button2"};
inline constexpr ControlName<QTimer> VtoC_tmr{"VtoC_tmr"};

// The labels that show the value's first three characters, in order.
inline constexpr std::array digit_labels{Vtoc_dlbl1, Vtoc_dlbl2, Vtoc_dlbl3};
} // namespace vtoc

} // namespace vellisk
