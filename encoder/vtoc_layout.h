#pragma once

#include <span>

#include "platform/control_table.h"

namespace vellisk {

// The value-to-colour panel's controls, in creation order.
std::span<const ControlRow> vtoc_rows();

} // namespace vellisk
