// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/drawing_painter.h"

#include "workbench/drawings/bands_painter.h"
#include "workbench/drawings/chip_painter.h"
#include "workbench/drawings/schematic_painter.h"

namespace vellisk::workbench::drawings {

namespace {

// Sizes and paints whichever kind of drawing the variant holds by passing it to that kind's own
// functions. Networks and dividers share one path: both are first laid out as a Schematic, their
// text measured in the given font, and then sized or painted from it. The layout is made afresh on
// each call, so sizing and painting need the same font for the drawing to fit its area.
std::optional<Schematic> schematic_of(const Drawing& drawing, const QFont& font)
{
    if (const auto* network = std::get_if<NetworkDrawing>(&drawing))
        return network_schematic(network->root, text_length_in(font));
    if (const auto* divider = std::get_if<DividerDrawing>(&drawing))
        return divider_schematic(*divider, text_length_in(font));
    return std::nullopt;
}

} // namespace

QSize drawing_size(const Drawing& drawing, const QFont& font)
{
    if (const std::optional<Schematic> schematic = schematic_of(drawing, font))
        return schematic_size(*schematic, font);
    if (const auto* bands = std::get_if<BandsDrawing>(&drawing))
        return bands_size(*bands, font);
    if (const auto* chip = std::get_if<ChipDrawing>(&drawing))
        return chip_size(*chip, font);
    return {};
}

void paint_drawing(QPainter& painter, const QRect& area, const Drawing& drawing, const DrawingStyle& style)
{
    // An empty drawing matches no branch, so nothing is painted.
    if (const std::optional<Schematic> schematic = schematic_of(drawing, style.font))
        paint_schematic(painter, area, *schematic, style);
    else if (const auto* bands = std::get_if<BandsDrawing>(&drawing))
        paint_bands(painter, area, *bands, style);
    else if (const auto* chip = std::get_if<ChipDrawing>(&drawing))
        paint_chip(painter, area, *chip, style);
}

} // namespace vellisk::workbench::drawings
