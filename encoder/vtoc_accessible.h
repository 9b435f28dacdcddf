// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "accessibility/accessibility.h"
#include "accessibility/resistor_voice.h"
#include "encoder/vtoc_layout.h"

// What the value-to-colour panel tells screen readers: each control's purpose
// from the label that names it, and the bands of both resistors.
namespace vellisk::vtoc {

inline constexpr std::array<AccessibleNameRow, 3> accessible_names{{
    {VtoC_txt, label4546, "Enter value"},
    {vtoc_tol, Tol, "Tolerance"},
    {txtNN, Label4, "Nearest standard value"},
}};

inline constexpr std::string_view four_band_body = spBG;
inline constexpr std::array<VoicedSlot, 4> four_band_slots{{
    {Sp4Bnd1, SlotRole::Band1},
    {Sp4Bnd2, SlotRole::Band2},
    {Sp4Bnd3, SlotRole::Multiplier},
    {Sp4Bnd4, SlotRole::Tolerance, vtoc_tol},
}};

inline constexpr std::string_view five_band_body = Shape14;
inline constexpr std::array<VoicedSlot, 5> five_band_slots{{
    {Sp5Bnd1, SlotRole::Band1},
    {Sp5Bnd2, SlotRole::Band2},
    {Sp5Bnd3, SlotRole::Band3},
    {Sp5Bnd4, SlotRole::Multiplier},
    {Sp5Bnd5, SlotRole::Tolerance, vtoc_tol},
}};

} // namespace vellisk::vtoc
