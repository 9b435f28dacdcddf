// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "form_base/control_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

namespace vellisk {

class Shape;

// The colour-to-value panel's controls, in creation order.
std::span<const ControlRow> ctov_rows();

// The names the panel and its host reach a control by; the table uses the same.
namespace ctov {
inline constexpr ControlName<QComboBox> cbox_bnd1{"cbox_bnd1"}, cbox_bnd2{"cbox_bnd2"}, cbox_bnd3{"cbox_bnd3"},
    cbox_multi{"cbox_multi"}, cbox_tol{"cbox_tol"};
inline constexpr ControlName<QCheckBox> chk_5band{"chk_5band"};
inline constexpr ControlName<Shape> sh_bnd1{"sh_bnd1"}, sh_bnd2{"sh_bnd2"}, sh_bnd3{"sh_bnd3"},
    sh_bndMulti{"sh_bndMulti"}, sh_bndTol{"sh_bndTol"}, res_bgcolor{"res_bgcolor"}, Shape12{"Shape12"},
    Shape13{"Shape13"}, Shape14{"Shape14"}, Shape21{"Shape21"}, Shape3{"Shape3"};
inline constexpr ControlName<QLabel> Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
    Label5{"Label5"}, Label22{"Label22"}, Label23{"Label23"}, lbl_tol{"lbl_tol"}, lbl_toltemp{"lbl_toltemp"}, temp{"temp"},
    temp2{"temp2"}, temp3{"temp3"}, Image1{"Image1"};
inline constexpr ControlName<QLineEdit> txt_val_c2v{"txt_val_c2v"}, txt_c2v_abbrev{"txt_c2v_abbrev"};
inline constexpr ControlName<QPushButton> cmdExit{"cmdExit"};
inline constexpr ControlName<QTimer> tmr_c2v_calc{"tmr_c2v_calc"};
} // namespace ctov

// The controls that follow the 5-band check box, in the order they change.
inline constexpr std::string_view ctov_band3_controls[] = {ctov::sh_bnd3,  ctov::Label3,  ctov::cbox_bnd3,
                                                           ctov::Shape12, ctov::Shape13, ctov::Shape14};

} // namespace vellisk
