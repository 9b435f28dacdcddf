// SPDX-License-Identifier: GPL-3.0-or-later
// What the workbench draws beside a row, read from the row the command printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/rules/row_drawing.h"

namespace {

using namespace vellisk::workbench;
using drawings::SchematicNode;
using Words = std::vector<std::string>;

// "S(1 kΩ,P(2 kΩ,2 kΩ))": a drawing's shape and labels in one line.
std::string shape(const SchematicNode& node)
{
    // Ends the recursion: a part gives its label alone, with no brackets, so a drawing of a single
    // part reads "1.2 kΩ".
    if (node.kind == SchematicNode::Kind::part)
        return node.label;
    // Parts have returned above, so what is not a series here is written as a parallel join.
    std::string text = node.kind == SchematicNode::Kind::series ? "S(" : "P(";
    // The comma goes before each child but the first. A series of 1.2 kΩ and a parallel pair of 68
    // Ω becomes "S(1.2 kΩ,P(68 Ω,68 Ω))"; the nesting shows in the brackets, so a wrongly grouped
    // network cannot compare equal.
    for (std::size_t i = 0; i < node.children.size(); ++i)
        text += (i ? "," : "") + shape(node.children[i]);
    return text + ")";
}

// Tries the drawing's alternatives in turn; std::get_if gives null for one that is not held. Each
// kind gets its own form of text, so a case that expects a chip fails on bands as well as on wrong
// words.
std::string shape(const drawings::Drawing& drawing)
{
    if (const auto* network = std::get_if<drawings::NetworkDrawing>(&drawing))
        return shape(network->root);
    // Both halves go through the node overload, so a half may be a network itself: "P(6.8 kΩ,2 kΩ)
    // / 3 kΩ [Vout 3.3|Vref 0.8]".
    if (const auto* divider = std::get_if<drawings::DividerDrawing>(&drawing))
        return shape(divider->r1) + " / " + shape(divider->r2) + " [" + divider->input_label + "|"
               + divider->output_label + "]";
    if (const auto* bands = std::get_if<drawings::BandsDrawing>(&drawing)) {
        std::string text = "bands:";
        for (const std::string& colour : bands->colours)
            text += " " + colour;
        return text;
    }
    if (const auto* chip = std::get_if<drawings::ChipDrawing>(&drawing))
        return "chip: " + chip->marking;
    // Reached when the drawing holds none of the four kinds above, which is what a row with
    // nothing to draw must give.
    return "none";
}

// No command is run here: each case hands row_drawing the words of a command and one line of its
// output. Both are needed, as a divider's "Vin 5" comes from the words while its resistors come
// from the line.
TEST(RowDrawing, EachCommandsLineDrawsWhatItSays)
{
    struct Case {
        Words arguments;
        std::string line, drawn;
    };
    // Decoded colours come from the words, reversed when the line says they were read from the
    // other end. Encoded ones come from the line: without a tolerance just three colours are
    // drawn, and when "4 bands" is "none" the 5 bands stand in. A network cut short, as "(1 kΩ",
    // draws nothing.
    const Case cases[] = {
        {{"combine", "1234"}, "1 part: 1.2 kΩ = 1.2 kΩ (-2.76 %), 1.08 kΩ … 1.32 kΩ at ±10 %", "1.2 kΩ"},
        {{"combine", "1234"}, "3 parts: 1.2 kΩ + (68 Ω || 68 Ω) = 1.234 kΩ (exact), 1.1106 kΩ … 1.3574 kΩ at ±10 %",
         "S(1.2 kΩ,P(68 Ω,68 Ω))"},
        {{"combine", "1k"}, "4 parts: (1 kΩ + 1 kΩ) || (1 kΩ + 1 kΩ) = 1 kΩ (exact)", "P(S(1 kΩ,1 kΩ),S(1 kΩ,1 kΩ))"},
        // A ranked line under the best, indented and with no count.
        {{"combine", "1k"}, "    2.2 kΩ || 1.8 kΩ = 990 Ω (-1.00 %)", "P(2.2 kΩ,1.8 kΩ)"},
        {{"combine", "1k"}, "no network: (1 kΩ", "none"},
        {{"divider", "--in", "5", "--out", "3.3"},
         "2 parts: R1 4.7 kΩ, R2 9.1 kΩ: ratio 0.65942 (-0.09 %), 0.636598 … 0.681526 at ±5 %; Vout 3.2971 V "
         "(3.18299 V … 3.40763 V); 362.319 µA",
         "4.7 kΩ / 9.1 kΩ [Vin 5|Vout 3.2971 V]"},
        {{"divider", "--ref", "0.8", "--out", "3.3"},
         "3 parts: R1 6.8 kΩ || 2 kΩ, R2 3 kΩ: ratio 0.66 (exact), 0.637195 … 0.682087 at ±5 %",
         "P(6.8 kΩ,2 kΩ) / 3 kΩ [Vout 3.3|Vref 0.8]"},
        {{"divider", "--adjust", "1.25", "--out", "5"},
         "2 parts: R1 510 Ω, R2 1.5 kΩ: Vout 5.00147 V (+0.03 %), 4.64758 V … 5.39222 V at ±5 %",
         "510 Ω / 1.5 kΩ [Vout 5|ADJ]"},
        {{"decode", "yellow", "violet", "red", "gold"}, "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)",
         "bands: yellow violet red gold"},
        {{"decode", "brown", "black", "black", "brown", "brown"}, "read from the other end: 1.001 kΩ ±1 %",
         "bands: brown brown black black brown"},
        {{"decode", "4R7"}, "4.7 Ω ±5 % (R as the decimal point)", "chip: 4R7"},
        {{"encode", "4k7"}, "4 bands: yellow violet red + tolerance band; 5 bands: yellow violet black brown + "
                            "tolerance band; SMD: 472, 4701",
         "bands: yellow violet red"},
        {{"encode", "4k7", "--tolerance", "5%"},
         "4 bands: yellow violet red gold; 5 bands: yellow violet black brown gold; SMD: 472, 4701",
         "bands: yellow violet red gold"},
        {{"encode", "12.1k", "--tolerance", "1%"}, "4 bands: none; 5 bands: brown red brown red brown; SMD: 01C",
         "bands: brown red brown red brown"},
        {{"encode", "1.23456"}, "4 bands: none; 5 bands: none; SMD: none", "none"},
        // A measured part: its code beside the verdict, each standard value's own code beside it.
        {{"measured", "4.6k", "yellow", "violet", "red", "gold"}, "reading 4.6 kΩ ±1 % (4.554 kΩ … 4.646 kΩ)", "none"},
        {{"measured", "4.6k", "yellow", "violet", "red", "gold"},
         "marked 4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ): the reading is -2.13 % off, unsure",
         "bands: yellow violet red gold"},
        {{"measured", "4.6k", "472"}, "marked 4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ): the reading is -2.13 % off, unsure",
         "chip: 472"},
        {{"measured", "4.6k"}, "could be 4.64 kΩ of E96 ±1 %: 5 bands yellow blue yellow brown brown",
         "bands: yellow blue yellow brown brown"},
        {{"measured", "4.6k"},
         "could be 4.7 kΩ of E24 ±5 %: 4 bands yellow violet red gold; 5 bands yellow violet black brown gold",
         "bands: yellow violet red gold"},
    };
    // Several cases share the same words, so a failure prints the line to tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(shape(row_drawing(c.arguments, c.line)), c.drawn) << c.line;
}

// row_drawing gives one drawing for a line, row_drawings a list. For this same line the single
// form gives the 4 bands alone.
TEST(RowDrawing, AValuesCodesAreAllDrawn)
{
    const Words encode{"encode", "4k7", "--tolerance", "5%"};
    std::vector<std::string> shapes;
    for (const drawings::Drawing& drawing :
         row_drawings(encode, "4 bands: yellow violet red gold; 5 bands: yellow violet black brown gold; SMD: 472, 4701"))
        shapes.push_back(shape(drawing));
    // Comparing the whole list fixes order and number too. Of the two SMD codes, 472 and 4701, the
    // first is the one drawn.
    EXPECT_EQ(shapes, (Words{"bands: yellow violet red gold", "bands: yellow violet black brown gold", "chip: 472"}));
    // With no code to draw the list is empty; it does not hold one empty drawing.
    EXPECT_EQ(row_drawings(Words{"encode", "1.23456"}, "4 bands: none; 5 bands: none; SMD: none").size(), 0u);
}

} // namespace
