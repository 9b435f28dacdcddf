// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "accessibility/accessibility.h"
#include "accessibility/resistor_voice.h"
#include "decoder/ctov_layout.h"

// What the colour-to-value panel tells screen readers: each control's purpose
// from the label that names it, and the bands of its resistor.
namespace vellisk::ctov {

inline constexpr std::array<AccessibleNameRow, 7> accessible_names{{
    {cbox_bnd1, Label1, "Band 1"},
    {cbox_bnd2, Label2, "Band 2"},
    {cbox_bnd3, Label3, "Band 3"},
    {cbox_multi, Label4, "Multiplier"},
    {cbox_tol, Label5, "Tolerance"},
    {txt_val_c2v, Label22, "Value in ohms"},
    {txt_c2v_abbrev, Label23, "Abbreviation"},
}};

inline constexpr std::string_view drawing_body = Shape3;
inline constexpr std::array<VoicedSlot, 5> voiced_slots{{
    {sh_bnd1, SlotRole::Band1, cbox_bnd1},
    {sh_bnd2, SlotRole::Band2, cbox_bnd2},
    {sh_bnd3, SlotRole::Band3, cbox_bnd3},
    {sh_bndMulti, SlotRole::Multiplier, cbox_multi},
    {sh_bndTol, SlotRole::Tolerance, cbox_tol},
}};

} // namespace vellisk::ctov
