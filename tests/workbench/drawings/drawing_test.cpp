// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "workbench/drawings/nodes.h"
#include "workbench/drawings/drawing.h"
#include "workbench/drawings/spoken.h"

namespace vellisk::workbench::drawings {
namespace {

using code::Network;

using namespace test_nodes;

// 1 kΩ, 2.2 kΩ and 4.7 kΩ, as a search's bin holds them.
code::PartsBin small_bin() { return {{{{1, 3}, {}}, {{22, 2}, {}}, {{47, 2}, {}}}}; }

TEST(Schematic, FollowsTheNetworkAndLabelsEachPartWithItsText)
{
    const code::PartsBin bin = small_bin();
    const Network network = code::joined(Network::Join::parallel, code::single(bin, 0),
                                         code::joined(Network::Join::series, code::single(bin, 1), code::single(bin, 2)));
    const SchematicNode drawn = schematic(network, code::part_texts(bin));
    // The network's own order: the single part first, the larger part first in the series.
    EXPECT_EQ(drawn, parallel({part("1 kΩ"), series({part("4.7 kΩ"), part("2.2 kΩ")})}));
    // Said as the network is written, "1 kΩ || (4.7 kΩ + 2.2 kΩ)".
    EXPECT_EQ(spoken(drawn), "1 kΩ in parallel with 4.7 kΩ and 2.2 kΩ in series");
}

TEST(Schematic, APartWithoutATextIsAQuestionMarkNotACrash)
{
    const code::PartsBin bin = small_bin();
    const Network network = code::joined(Network::Join::series, code::single(bin, 0), code::single(bin, 2));
    // The larger part, 4.7 kΩ, comes first and has no text.
    EXPECT_EQ(schematic(network, {"1 kΩ"}), series({part("?"), part("1 kΩ")}));
    EXPECT_EQ(schematic(Network{}, {}), part("?"));
}

struct SpokenCase {
    Drawing drawing;
    std::string words;
};

class Spoken : public testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, SaysWhatIsDrawn) { EXPECT_EQ(spoken(GetParam().drawing), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Drawings, Spoken,
    testing::Values(
        SpokenCase{std::monostate{}, ""},
        SpokenCase{NetworkDrawing{part("1.2 kΩ")}, "1.2 kΩ"},
        SpokenCase{NetworkDrawing{series({part("1.2 kΩ"), part("33 Ω")})}, "1.2 kΩ and 33 Ω in series"},
        SpokenCase{NetworkDrawing{parallel({part("3 kΩ"), part("2 kΩ"), part("1 kΩ")})},
                   "3 kΩ, 2 kΩ and 1 kΩ in parallel"},
        SpokenCase{NetworkDrawing{series({part("1.2 kΩ"), parallel({part("68 Ω"), part("68 Ω")})})},
                   "1.2 kΩ in series with 68 Ω and 68 Ω in parallel"},
        // After a join, a comma closes its words.
        SpokenCase{NetworkDrawing{parallel({series({part("a"), part("b")}), series({part("c"), part("d")})})},
                   "a and b in series, in parallel with c and d in series"},
        // A join of one is its part, as drawn.
        SpokenCase{NetworkDrawing{series({parallel({part("1 kΩ")}), part("2 kΩ")})}, "1 kΩ and 2 kΩ in series"},
        SpokenCase{DividerDrawing{parallel({part("6.8 kΩ"), part("2 kΩ")}), part("3 kΩ"), "5 V", "3.3 V"},
                   "Divider from 5 V: R1 6.8 kΩ and 2 kΩ in parallel, then the output 3.3 V, then R2 3 kΩ to ground"},
        SpokenCase{DividerDrawing{part("4.7 kΩ"), part("9.1 kΩ"), "", ""},
                   "Divider: R1 4.7 kΩ, then the output, then R2 9.1 kΩ to ground"},
        SpokenCase{BandsDrawing{{"yellow", "violet", "red", "gold"}}, "4 bands: yellow, violet, red and gold"},
        SpokenCase{BandsDrawing{}, "No bands"},
        SpokenCase{ChipDrawing{"4R7"}, "SMD chip marked 4R7"}));

} // namespace
} // namespace vellisk::workbench::drawings
