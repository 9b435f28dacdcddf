// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/drawing.h"

namespace vellisk::workbench::drawings {

// Copies a network's shape into a tree by recursion: a part becomes a leaf with its text, a join a
// node whose children are its operands, converted in turn. With two texts, part 1 takes the second
// and part 2 gets "?".
SchematicNode schematic(const code::Network& network, const std::vector<std::string>& part_texts)
{
    switch (network.join) {
    case code::Network::Join::none:
        return {SchematicNode::Kind::part, network.part < part_texts.size() ? part_texts[network.part] : "?", {}};
    case code::Network::Join::series:
    case code::Network::Join::parallel: {
        SchematicNode node{network.join == code::Network::Join::series ? SchematicNode::Kind::series
                                                                       : SchematicNode::Kind::parallel,
                           {}, {}};
        for (const code::Network& operand : network.operands)
            node.children.push_back(schematic(operand, part_texts));
        return node;
    }
    }
    // Reached only when join holds none of the cases above.
    return {};
}

} // namespace vellisk::workbench::drawings
