// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/drawings/drawing.h"

// Where each piece of a schematic lies, in abstract units: a resistor body is
// 6 units long and 2 thick, and a line of label text is 2 units high, so a
// painter scales the whole by half its font's height. No Qt: the painter only
// scales and strokes what these rules place.
namespace vellisk::workbench::drawings {

struct UnitPoint {
    double x = 0, y = 0;
    friend bool operator==(const UnitPoint&, const UnitPoint&) = default;
};

struct UnitRect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

struct Segment {
    UnitPoint from, to;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct SchematicLabel {
    // start: the text begins at the rect's left edge; end: it ends at the right edge.
    enum class Align { centre, start, end };
    UnitRect place;
    std::string text;
    Align align = Align::centre;
};

struct Schematic {
    double width = 0, height = 0;
    std::vector<UnitRect> bodies;       // resistor bodies (IEC rectangles)
    std::vector<SchematicLabel> labels; // each body's value, then any terminal's name
    std::vector<Segment> wires;
    std::vector<UnitPoint> junctions;   // filled dots, where three wires meet
    std::vector<UnitPoint> terminals;   // open circles, where the drawing connects
    std::vector<UnitPoint> grounds;     // the top of each ground sign
    UnitPoint in, out;                  // where the drawing's current enters and leaves
};

inline constexpr double body_length = 6;
inline constexpr double body_thickness = 2;
inline constexpr double label_height = 2;
inline constexpr double shortest_part = 10;  // a body with its two leads
inline constexpr double branch_gap = 1;      // between the branches of a parallel join
inline constexpr double bus_stub = 1;        // from a parallel join's end to its bus
inline constexpr double margin = 0.5;        // around a whole drawing, for strokes and dots
inline constexpr double ground_depth = 1;    // the ground sign's three strokes

// A label's length in units, as the painter's font will set it.
using TextLength = std::function<double(std::string_view)>;

// Series left to right, parallel branches stacked downward with a bus at
// each end; the current runs straight through the first branch. Each value
// stands above its body. Open terminals at both ends.
Schematic network_schematic(const SchematicNode& root, const TextLength& length);

// Drawn downward: the input terminal with its label, R1, the tap with the
// output terminal and label to the right, R2, ground; "R1" and "R2" stand to
// the left of the main line. Inside R1 and R2, series runs downward and
// parallel branches stand side by side, each value to the right of its body.
Schematic divider_schematic(const DividerDrawing& divider, const TextLength& length);

} // namespace vellisk::workbench::drawings
