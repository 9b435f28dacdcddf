// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "form_base/control_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vellisk {

// The About window's controls, in stacking order: a later label covers what it
// overlaps, and the button and the edit box lie above everything drawn.
std::span<const ControlRow> about_rows();

// The names the window reaches a control by; the table uses the same.
namespace about {
inline constexpr ControlName<QLabel> Image1{"Image1"}, Image2{"Image2"}, lblVers{"lblVers"}, Label5{"Label5"};
inline constexpr ControlName<QPushButton> Button1{"Button1"};
inline constexpr ControlName<QLineEdit> Edit1{"Edit1"};
} // namespace about

inline constexpr int about_client_width = 463;
inline constexpr int about_client_height = 306;

struct PictureSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size a picture is drawn at in an area that keeps its proportions: one
// that does not fit is scaled down by the one factor that makes it just fit,
// each side truncated to whole pixels; one that fits keeps its own size.
PictureSize proportional_size(PictureSize picture, PictureSize area);

} // namespace vellisk
