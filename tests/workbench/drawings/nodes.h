// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "workbench/drawings/drawing.h"

// Networks written as they read: parallel({part("1k"), series({...})}).
namespace vellisk::workbench::drawings::test_nodes {

inline SchematicNode part(std::string label) { return {SchematicNode::Kind::part, std::move(label), {}}; }
inline SchematicNode series(std::vector<SchematicNode> c) { return {SchematicNode::Kind::series, {}, std::move(c)}; }
inline SchematicNode parallel(std::vector<SchematicNode> c)
{
    return {SchematicNode::Kind::parallel, {}, std::move(c)};
}

} // namespace vellisk::workbench::drawings::test_nodes

namespace vellisk::workbench::drawings {

// A failed comparison prints the network as it reads: "(1k || (4k7 + 2k2))".
inline void PrintTo(const SchematicNode& node, std::ostream* out)
{
    if (node.kind == SchematicNode::Kind::part) {
        *out << '"' << node.label << '"';
        return;
    }
    *out << '(';
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (i > 0)
            *out << (node.kind == SchematicNode::Kind::series ? " + " : " || ");
        PrintTo(node.children[i], out);
    }
    *out << ')';
}

} // namespace vellisk::workbench::drawings
