// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "workbench/drawings/nodes.h"
#include "workbench/drawings/schematic_layout.h"

namespace vellisk::workbench::drawings {
namespace {


using namespace test_nodes;

// One unit per byte: short labels fit a body's length, long ones do not.
double bytes(std::string_view text) { return double(text.size()); }

bool overlap(const UnitRect& a, const UnitRect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool on(const UnitPoint& p, const Segment& w)
{
    const double lo_x = std::min(w.from.x, w.to.x), hi_x = std::max(w.from.x, w.to.x);
    const double lo_y = std::min(w.from.y, w.to.y), hi_y = std::max(w.from.y, w.to.y);
    return p.x >= lo_x && p.x <= hi_x && p.y >= lo_y && p.y <= hi_y;
}

// Whether a wire runs through the inside of a rectangle, not just along its edge.
bool crosses(const Segment& w, const UnitRect& r)
{
    const double lo_x = std::min(w.from.x, w.to.x), hi_x = std::max(w.from.x, w.to.x);
    const double lo_y = std::min(w.from.y, w.to.y), hi_y = std::max(w.from.y, w.to.y);
    if (lo_y == hi_y)
        return lo_y > r.y && lo_y < r.bottom() && std::max(lo_x, r.x) < std::min(hi_x, r.right());
    return lo_x > r.x && lo_x < r.right() && std::max(lo_y, r.y) < std::min(hi_y, r.bottom());
}

// The two ends of a body, where its leads join: on its long axis.
std::pair<UnitPoint, UnitPoint> ends(const UnitRect& b)
{
    if (b.width > b.height)
        return {{b.x, b.y + b.height / 2}, {b.right(), b.y + b.height / 2}};
    return {{b.x + b.width / 2, b.y}, {b.x + b.width / 2, b.bottom()}};
}

// What every drawn schematic must be: inside its size, nothing drawn over a
// body or a value, wires only horizontal or vertical, and every wire's end
// and every body's end joined to something (no wire ends in the air, no
// lead is left open), so the circuit drawn is connected as the network is.
void expect_drawn_well(const Schematic& s)
{
    std::vector<UnitRect> solid = s.bodies;
    for (const SchematicLabel& l : s.labels)
        solid.push_back(l.place);
    for (const UnitRect& r : solid) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.right(), s.width);
        EXPECT_LE(r.bottom(), s.height);
    }
    for (std::size_t i = 0; i < solid.size(); ++i)
        for (std::size_t j = i + 1; j < solid.size(); ++j)
            EXPECT_FALSE(overlap(solid[i], solid[j])) << "pieces " << i << " and " << j << " overlap";

    std::vector<UnitPoint> joins = s.terminals;
    joins.insert(joins.end(), s.grounds.begin(), s.grounds.end());
    for (const UnitRect& b : s.bodies) {
        const auto [a, z] = ends(b);
        joins.push_back(a);
        joins.push_back(z);
        for (const UnitPoint& end : {a, z})
            EXPECT_TRUE(std::any_of(s.wires.begin(), s.wires.end(),
                                    [&](const Segment& w) { return w.from == end || w.to == end; }))
                << "a body's end at " << end.x << "," << end.y << " has no wire";
    }
    for (std::size_t i = 0; i < s.wires.size(); ++i) {
        const Segment& w = s.wires[i];
        EXPECT_TRUE(w.from.x == w.to.x || w.from.y == w.to.y) << "wire " << i << " is slanted";
        for (const UnitPoint& end : {w.from, w.to}) {
            const bool joined = std::count(joins.begin(), joins.end(), end) > 0 ||
                                std::any_of(s.wires.begin(), s.wires.end(), [&](const Segment& other) {
                                    return &other != &w && on(end, other);
                                });
            EXPECT_TRUE(joined) << "wire " << i << " ends in the air at " << end.x << "," << end.y;
        }
        for (std::size_t j = 0; j < solid.size(); ++j)
            EXPECT_FALSE(crosses(w, solid[j])) << "wire " << i << " runs through piece " << j;
    }
}

struct NetworkCase {
    const char* name;
    SchematicNode root;
    double width, height;
    std::vector<UnitPoint> body_corners; // in drawing order
    std::size_t junctions;
};

class NetworkLayout : public testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkLayout, PlacesEachBodyAndSizesTheWhole)
{
    const NetworkCase& c = GetParam();
    const Schematic s = network_schematic(c.root, bytes);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
    std::vector<UnitPoint> corners;
    for (const UnitRect& b : s.bodies) {
        corners.push_back({b.x, b.y});
        EXPECT_EQ(b.width, body_length);
        EXPECT_EQ(b.height, body_thickness);
    }
    EXPECT_EQ(corners, c.body_corners);
    EXPECT_EQ(s.junctions.size(), c.junctions);
    // Open terminals at both ends, on the line through the first branch.
    ASSERT_EQ(s.terminals.size(), 2u);
    EXPECT_EQ(s.terminals[0], s.in);
    EXPECT_EQ(s.terminals[1], s.out);
    EXPECT_EQ(s.in.x, margin);
    EXPECT_EQ(s.out.x, s.width - margin);
    EXPECT_EQ(s.in.y, s.bodies.front().y + body_thickness / 2);
    EXPECT_EQ(s.out.y, s.in.y);
    // Each value stands centred above its body.
    ASSERT_EQ(s.labels.size(), s.bodies.size());
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        EXPECT_EQ(s.labels[i].place.bottom(), s.bodies[i].y);
        EXPECT_EQ(s.labels[i].place.x + s.labels[i].place.width / 2, s.bodies[i].x + body_length / 2);
    }
    expect_drawn_well(s);
}

// A part is 10 long and 4 high (its value 2 above a body 2 thick), a branch
// gap 1, a bus stub 1 at each end of a parallel join; the whole has a wire of
// 1 and a margin of 0.5 at each end.
INSTANTIATE_TEST_SUITE_P(
    Networks, NetworkLayout,
    testing::Values(
        NetworkCase{"single", part("1k"), 13, 5, {{3.5, 2.5}}, 0},
        NetworkCase{"two_in_series", series({part("1k"), part("2k")}), 23, 5, {{3.5, 2.5}, {13.5, 2.5}}, 0},
        NetworkCase{"three_in_parallel", parallel({part("1k"), part("2k"), part("3k")}), 15, 15,
                    {{4.5, 2.5}, {4.5, 7.5}, {4.5, 12.5}}, 4},
        // The shorter branch is centred over the longer one.
        NetworkCase{"part_beside_a_series", parallel({part("1k"), series({part("4k7"), part("2k2")})}), 25, 10,
                    {{9.5, 2.5}, {4.5, 7.5}, {14.5, 7.5}}, 2},
        NetworkCase{"four_as_two_series_in_parallel",
                    parallel({series({part("a"), part("b")}), series({part("c"), part("d")})}), 25, 10,
                    {{4.5, 2.5}, {14.5, 2.5}, {4.5, 7.5}, {14.5, 7.5}}, 2},
        // The line runs through the parallel join's first branch.
        NetworkCase{"part_then_parallel", series({part("1k"), parallel({part("2k"), part("3k")})}), 25, 10,
                    {{3.5, 2.5}, {14.5, 2.5}, {14.5, 7.5}}, 2}),
    [](const testing::TestParamInfo<NetworkCase>& info) { return std::string(info.param.name); });

TEST(NetworkLayout, ALongValueLengthensItsLeadsNotItsBody)
{
    const Schematic s = network_schematic(series({part("a value longer than a body"), part("1k")}), bytes);
    ASSERT_EQ(s.bodies.size(), 2u);
    EXPECT_EQ(s.labels[0].place.width, 26);
    EXPECT_EQ(s.bodies[0].width, body_length);
    EXPECT_EQ(s.width, 28 + 10 + 3);
    expect_drawn_well(s);
}

TEST(NetworkLayout, AJoinOfOneIsItsPartAndAJoinOfNoneAWire)
{
    const Schematic one = network_schematic(parallel({part("1k")}), bytes);
    const Schematic single = network_schematic(part("1k"), bytes);
    EXPECT_EQ(one.bodies, single.bodies);
    EXPECT_EQ(one.width, single.width);

    const Schematic none = network_schematic(series({}), bytes);
    EXPECT_TRUE(none.bodies.empty());
    EXPECT_EQ(none.terminals.size(), 2u);
    expect_drawn_well(none);
}

TEST(DividerLayout, RunsDownFromTheInputThroughTheTapToGround)
{
    const DividerDrawing d{parallel({part("6k8"), part("2k")}), part("3k"), "Vin 5 V", "Vout 3.3 V"};
    const Schematic s = divider_schematic(d, bytes);
    expect_drawn_well(s);
    ASSERT_EQ(s.bodies.size(), 3u);
    // R1's branches stand side by side, upright, with R2 below them.
    for (const UnitRect& b : s.bodies) {
        EXPECT_EQ(b.width, body_thickness);
        EXPECT_EQ(b.height, body_length);
    }
    EXPECT_EQ(s.bodies[0].y, s.bodies[1].y);
    EXPECT_LT(s.bodies[0].x, s.bodies[1].x);
    EXPECT_EQ(s.bodies[2].x, s.bodies[0].x); // one straight main line
    const UnitPoint in = s.terminals.at(0), out = s.terminals.at(1);
    EXPECT_EQ(in.x, s.bodies[0].x + body_thickness / 2);
    EXPECT_LT(in.y, s.bodies[0].y);
    // The tap lies between R1 and R2, and the output leaves it to the right.
    EXPECT_GT(out.y, s.bodies[0].bottom());
    EXPECT_LT(out.y, s.bodies[2].y);
    EXPECT_GT(out.x, in.x);
    EXPECT_EQ(s.junctions.back(), (UnitPoint{in.x, out.y}));
    ASSERT_EQ(s.grounds.size(), 1u);
    EXPECT_EQ(s.grounds[0].x, in.x);
    EXPECT_GT(s.grounds[0].y, s.bodies[2].bottom());
    EXPECT_EQ(s.height, s.grounds[0].y + ground_depth + margin);
    // Values to the right of their bodies; terminal names just after their
    // terminals; each half's name left of the line, level with its middle.
    ASSERT_EQ(s.labels.size(), 7u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(s.labels[i].place.x, s.bodies[i].right());
        EXPECT_EQ(s.labels[i].place.y + label_height / 2, s.bodies[i].y + body_length / 2);
    }
    EXPECT_EQ(s.labels[3].text, "Vin 5 V");
    EXPECT_EQ(s.labels[3].place.y + label_height / 2, in.y);
    EXPECT_GT(s.labels[3].place.x, in.x);
    EXPECT_EQ(s.labels[4].text, "Vout 3.3 V");
    EXPECT_EQ(s.labels[4].place.y + label_height / 2, out.y);
    EXPECT_GT(s.labels[4].place.x, out.x);
    EXPECT_EQ(s.labels[5].text, "R1");
    EXPECT_EQ(s.labels[5].align, SchematicLabel::Align::end);
    EXPECT_LT(s.labels[5].place.right(), s.bodies[0].x);
    EXPECT_EQ(s.labels[5].place.y + label_height / 2, s.bodies[0].y + body_length / 2);
    EXPECT_EQ(s.labels[6].text, "R2");
    EXPECT_LT(s.labels[6].place.right(), s.bodies[2].x);
    EXPECT_EQ(s.labels[6].place.y + label_height / 2, s.bodies[2].y + body_length / 2);
}

TEST(DividerLayout, WithoutTerminalNamesDrawsNoEmptyLabels)
{
    const Schematic s = divider_schematic({part("1k"), series({part("1k"), part("2k")}), "", ""}, bytes);
    EXPECT_EQ(s.labels.size(), 5u); // three values, R1 and R2
    expect_drawn_well(s);
}

} // namespace
} // namespace vellisk::workbench::drawings
