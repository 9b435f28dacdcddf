// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "resistor_code/search/network.h"

// What the workbench draws beside an answer: plain data, no Qt, so that the
// rules that make an answer can say what to draw and the drawing can be
// tested without a display.
namespace vellisk::workbench::drawings {

// A series-parallel network as it is drawn: a part carries its value's text
// ("4.7 kΩ"); a series or a parallel join carries its operands in order.
struct SchematicNode {
    enum class Kind { part, series, parallel } kind = Kind::part;
    std::string label;
    std::vector<SchematicNode> children;

    friend bool operator==(const SchematicNode&, const SchematicNode&) = default;
};

struct NetworkDrawing {
    SchematicNode root;
    friend bool operator==(const NetworkDrawing&, const NetworkDrawing&) = default;
};

// R1 from the input down to the tap, R2 from the tap to ground; the labels
// are written beside the input and output terminals ("5 V", "Vout 3.3 V").
struct DividerDrawing {
    SchematicNode r1, r2;
    std::string input_label, output_label;
    friend bool operator==(const DividerDrawing&, const DividerDrawing&) = default;
};

// IEC colour names as decode reads them ("yellow", "violet", "gray"), band 1
// first; a word that names no colour is drawn as an empty slot.
struct BandsDrawing {
    std::vector<std::string> colours;
    friend bool operator==(const BandsDrawing&, const BandsDrawing&) = default;
};

// An SMD chip with its marking printed on it ("472", "4R7", "01C").
struct ChipDrawing {
    std::string marking;
    friend bool operator==(const ChipDrawing&, const ChipDrawing&) = default;
};

using Drawing = std::variant<std::monostate, NetworkDrawing, DividerDrawing, BandsDrawing, ChipDrawing>;

// The network as drawn, each part labelled with part_texts[its part] (as
// code::part_texts makes them for the network's bin); a part outside the list
// is labelled "?".
SchematicNode schematic(const code::Network& network, const std::vector<std::string>& part_texts);

} // namespace vellisk::workbench::drawings
