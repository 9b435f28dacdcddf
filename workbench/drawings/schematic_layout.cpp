// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/schematic_layout.h"

#include <algorithm>
#include <utility>

namespace vellisk::workbench::drawings {

namespace {

// A block is laid out along the current's direction ("along", x of the local
// frame) and across it (y); a drawing down the page is a block turned a
// quarter, mirrored so that its first branch stays on the left.
struct Block {
    Schematic pieces;  // in the local frame
    double length = 0; // along
    double breadth = 0;
    double rail = 0;   // across: where the current enters at along 0 and leaves at along `length`
};

enum class Flow { rightward, downward };

void shift(Schematic& s, double dx, double dy)
{
    auto move = [&](UnitPoint& p) { p.x += dx, p.y += dy; };
    for (UnitRect& r : s.bodies)
        r.x += dx, r.y += dy;
    for (SchematicLabel& l : s.labels)
        l.place.x += dx, l.place.y += dy;
    for (Segment& w : s.wires)
        move(w.from), move(w.to);
    for (auto* points : {&s.junctions, &s.terminals, &s.grounds})
        for (UnitPoint& p : *points)
            move(p);
    move(s.in), move(s.out);
}

void append(Schematic& to, Schematic from, double dx, double dy)
{
    shift(from, dx, dy);
    auto take = [](auto& a, auto& b) { std::move(b.begin(), b.end(), std::back_inserter(a)); };
    take(to.bodies, from.bodies);
    take(to.labels, from.labels);
    take(to.wires, from.wires);
    take(to.junctions, from.junctions);
    take(to.terminals, from.terminals);
    take(to.grounds, from.grounds);
}

// Local frame to page: a downward block has along as y and across as x.
void turn(Schematic& s)
{
    auto swap_point = [](UnitPoint& p) { std::swap(p.x, p.y); };
    auto swap_rect = [](UnitRect& r) { std::swap(r.x, r.y), std::swap(r.width, r.height); };
    for (UnitRect& r : s.bodies)
        swap_rect(r);
    for (Segment& w : s.wires)
        swap_point(w.from), swap_point(w.to);
    for (auto* points : {&s.junctions, &s.terminals, &s.grounds})
        for (UnitPoint& p : *points)
            swap_point(p);
    swap_point(s.in), swap_point(s.out);
    std::swap(s.width, s.height);
    // Labels are already placed on the page: text is never turned.
}

void wire(Schematic& s, UnitPoint from, UnitPoint to)
{
    if (from != to)
        s.wires.push_back({from, to});
}

Block part_block(const std::string& label, Flow flow, const TextLength& length)
{
    const double text = length(label);
    Block b;
    if (flow == Flow::rightward) {
        // The value stands above its body; a long value lengthens the leads.
        b.length = std::max(shortest_part, text + 2);
        b.breadth = label_height + body_thickness;
        b.rail = label_height + body_thickness / 2;
        const double body_start = (b.length - body_length) / 2;
        b.pieces.bodies.push_back({body_start, label_height, body_length, body_thickness});
        b.pieces.labels.push_back({{(b.length - text) / 2, 0, text, label_height}, label, SchematicLabel::Align::centre});
        wire(b.pieces, {0, b.rail}, {body_start, b.rail});
        wire(b.pieces, {body_start + body_length, b.rail}, {b.length, b.rail});
    } else {
        // The value stands to the right of its body, one unit clear; placed
        // on the page already, since turning leaves labels alone.
        b.length = shortest_part;
        b.breadth = body_thickness + 1 + text;
        b.rail = body_thickness / 2;
        const double body_start = (b.length - body_length) / 2;
        b.pieces.bodies.push_back({body_start, 0, body_length, body_thickness});
        b.pieces.labels.push_back(
            {{body_thickness + 1, b.length / 2 - label_height / 2, text, label_height}, label, SchematicLabel::Align::start});
        wire(b.pieces, {0, b.rail}, {body_start, b.rail});
        wire(b.pieces, {body_start + body_length, b.rail}, {b.length, b.rail});
    }
    return b;
}

// Labels of a downward block are in page coordinates (x across, y along);
// every other piece is in the local frame (x along, y across). Moving a block
// by (along, across) moves its labels by (across, along).
void place(Block& into, Block child, double along, double across, Flow flow)
{
    if (flow == Flow::downward)
        for (SchematicLabel& l : child.pieces.labels)
            l.place.x += across - along, l.place.y += along - across;
    append(into.pieces, std::move(child.pieces), along, across);
}

Block layout(const SchematicNode& node, Flow flow, const TextLength& length);

Block series_block(const std::vector<SchematicNode>& children, Flow flow, const TextLength& length)
{
    std::vector<Block> blocks;
    for (const SchematicNode& child : children)
        blocks.push_back(layout(child, flow, length));
    Block b;
    for (const Block& c : blocks)
        b.rail = std::max(b.rail, c.rail);
    for (Block& c : blocks) {
        const double across = b.rail - c.rail;
        b.breadth = std::max(b.breadth, across + c.breadth);
        const double along = b.length;
        b.length += c.length;
        place(b, std::move(c), along, across, flow);
    }
    return b;
}

Block parallel_block(const std::vector<SchematicNode>& children, Flow flow, const TextLength& length)
{
    std::vector<Block> blocks;
    double longest = 0;
    for (const SchematicNode& child : children) {
        blocks.push_back(layout(child, flow, length));
        longest = std::max(longest, blocks.back().length);
    }
    Block b;
    b.length = longest + 2 * bus_stub;
    b.rail = blocks.front().rail;
    const double left_bus = bus_stub, right_bus = bus_stub + longest;
    double across = 0, last_rail = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block& c = blocks[i];
        const double rail = across + c.rail;
        const double along = left_bus + (longest - c.length) / 2; // a shorter branch is centred
        wire(b.pieces, {left_bus, rail}, {along, rail});
        wire(b.pieces, {along + c.length, rail}, {right_bus, rail});
        if (i + 1 < blocks.size()) {
            // A branch's wire meets the bus where the bus goes on down: a tee.
            b.pieces.junctions.push_back({left_bus, rail});
            b.pieces.junctions.push_back({right_bus, rail});
        }
        last_rail = rail;
        const double breadth = c.breadth;
        place(b, std::move(c), along, across, flow);
        b.breadth = across + breadth;
        across += breadth + branch_gap;
    }
    wire(b.pieces, {left_bus, b.rail}, {left_bus, last_rail});
    wire(b.pieces, {right_bus, b.rail}, {right_bus, last_rail});
    wire(b.pieces, {0, b.rail}, {left_bus, b.rail});
    wire(b.pieces, {right_bus, b.rail}, {b.length, b.rail});
    return b;
}

Block layout(const SchematicNode& node, Flow flow, const TextLength& length)
{
    if (node.kind == SchematicNode::Kind::part)
        return part_block(node.label, flow, length);
    if (node.children.size() == 1)
        return layout(node.children.front(), flow, length);
    if (node.children.empty()) {
        // A join of nothing is a bare wire where a part would stand.
        Block b = part_block("", flow, length);
        b.pieces = {};
        wire(b.pieces, {0, b.rail}, {b.length, b.rail});
        return b;
    }
    return node.kind == SchematicNode::Kind::series ? series_block(node.children, flow, length)
                                                    : parallel_block(node.children, flow, length);
}

// A block as it stands on the page: its pieces, size, and current's entry and exit.
Schematic on_page(Block b, Flow flow)
{
    Schematic s = std::move(b.pieces);
    s.width = b.length;
    s.height = b.breadth;
    s.in = {0, b.rail};
    s.out = {b.length, b.rail};
    if (flow == Flow::downward)
        turn(s);
    return s;
}

} // namespace

Schematic network_schematic(const SchematicNode& root, const TextLength& length)
{
    const Schematic block = on_page(layout(root, Flow::rightward, length), Flow::rightward);
    // One unit of wire to an open terminal at each end.
    Schematic s;
    append(s, block, margin + 1, margin);
    s.in = {margin, margin + block.in.y};
    s.out = {margin + block.width + 2, margin + block.out.y};
    wire(s, s.in, {margin + 1, s.in.y});
    wire(s, {margin + 1 + block.width, s.out.y}, s.out);
    s.terminals = {s.in, s.out};
    s.width = block.width + 2 + 2 * margin;
    s.height = block.height + 2 * margin;
    return s;
}

Schematic divider_schematic(const DividerDrawing& divider, const TextLength& length)
{
    constexpr double lead_in = 1;    // from the input terminal to R1
    constexpr double tap_length = 4; // from R1 to R2, the tap halfway
    constexpr double tap_reach = 4;  // from the main line to the output terminal
    constexpr double label_gap = 1;  // from a terminal to its label

    const Schematic r1 = on_page(layout(divider.r1, Flow::downward, length), Flow::downward);
    const Schematic r2 = on_page(layout(divider.r2, Flow::downward, length), Flow::downward);
    // Each half's name stands left of the main line, clear of its bodies.
    const std::string r1_name = "R1", r2_name = "R2";
    const double name_text = std::max(length(r1_name), length(r2_name));
    const double line = std::max({r1.in.x, r2.in.x, name_text + label_gap + body_thickness / 2});
    const double in_text = length(divider.input_label), out_text = length(divider.output_label);

    // Built with the input terminal at y 0 and the main line at x `line`; the
    // input label reaches a half label above that, and moving by `top`
    // brings it within the margin.
    Schematic s;
    const UnitPoint in{line, 0};
    const double r1_top = lead_in, r1_bottom = r1_top + r1.height;
    const double tap_y = r1_bottom + tap_length / 2;
    const double r2_top = r1_bottom + tap_length, r2_bottom = r2_top + r2.height;
    const UnitPoint out{line + tap_reach, tap_y};
    const UnitPoint ground{line, r2_bottom + 1};

    append(s, r1, line - r1.in.x, r1_top);
    append(s, r2, line - r2.in.x, r2_top);
    wire(s, in, {line, r1_top});
    wire(s, {line, r1_bottom}, {line, r2_top});
    wire(s, {line, tap_y}, out);
    wire(s, {line, r2_bottom}, ground);
    s.junctions.push_back({line, tap_y});
    s.terminals = {in, out};
    s.grounds = {ground};
    const auto terminal_label = [&](UnitPoint at, double text, const std::string& label) {
        if (!label.empty())
            s.labels.push_back({{at.x + label_gap, at.y - label_height / 2, text, label_height}, label,
                                SchematicLabel::Align::start});
    };
    terminal_label(in, in_text, divider.input_label);
    terminal_label(out, out_text, divider.output_label);
    const auto name = [&](const std::string& text, double top, double height) {
        s.labels.push_back({{line - body_thickness / 2 - label_gap - name_text, top + height / 2 - label_height / 2,
                             name_text, label_height},
                            text, SchematicLabel::Align::end});
    };
    name(r1_name, r1_top, r1.height);
    name(r2_name, r2_top, r2.height);
    s.in = in;
    s.out = ground;

    double right = std::max({line - r1.in.x + r1.width, line - r2.in.x + r2.width, out.x});
    for (const SchematicLabel& l : s.labels)
        right = std::max(right, l.place.right());
    const double top = label_height / 2; // the input label's upper half
    shift(s, margin, margin + top);
    s.width = right + 2 * margin;
    s.height = top + ground.y + ground_depth + 2 * margin;
    return s;
}

} // namespace vellisk::workbench::drawings
