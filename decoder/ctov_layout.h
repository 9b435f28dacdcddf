#pragma once

#include <span>

#include "platform/control_table.h"

namespace vellisk {

// The colour-to-value panel's controls, in creation order.
std::span<const ControlRow> ctov_rows();

// The controls that follow the 5-band check box, in the order they change.
inline constexpr std::string_view ctov_band3_controls[] = {"sh_bnd3", "Label3", "cbox_bnd3",
                                                           "Shape12", "Shape13", "Shape14"};

} // namespace vellisk
