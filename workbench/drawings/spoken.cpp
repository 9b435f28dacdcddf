// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/drawings/spoken.h"

#include <algorithm>

namespace vellisk::workbench::drawings {

namespace {

using Kind = SchematicNode::Kind;

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

const SchematicNode& unwrapped(const SchematicNode& node)
{
    // A join of one is that one, as it is drawn.
    return node.kind != Kind::part && node.children.size() == 1 ? unwrapped(node.children.front()) : node;
}

std::string said(const SchematicNode& given)
{
    const SchematicNode& node = unwrapped(given);
    if (node.kind == Kind::part)
        return node.label;
    if (node.children.empty())
        return "a wire";
    const std::string how = node.kind == Kind::series ? "in series" : "in parallel";
    std::vector<std::string> items;
    for (const SchematicNode& child : node.children)
        items.push_back(said(child));
    const bool all_parts = std::all_of(node.children.begin(), node.children.end(),
                                       [](const SchematicNode& c) { return unwrapped(c).kind == Kind::part; });
    if (all_parts)
        return listed(items) + " " + how; // "a, b and c in parallel"
    // With a join among them, each joins the one before: "a in parallel with
    // b and c in series"; a comma after a join, so its own words end there.
    std::string text = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const bool after_join = unwrapped(node.children[i - 1]).kind != Kind::part;
        text += (after_join ? ", " : " ") + how + " with " + items[i];
    }
    return text;
}

struct Speaker {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const NetworkDrawing& d) const { return said(d.root); }
    std::string operator()(const DividerDrawing& d) const
    {
        std::string text = "Divider";
        if (!d.input_label.empty())
            text += " from " + d.input_label;
        text += ": R1 " + said(d.r1) + ", then the output";
        if (!d.output_label.empty())
            text += " " + d.output_label;
        return text + ", then R2 " + said(d.r2) + " to ground";
    }
    std::string operator()(const BandsDrawing& d) const
    {
        if (d.colours.empty())
            return "No bands";
        std::vector<std::string> words;
        for (const std::string& colour : d.colours)
            words.push_back(colour.empty() ? "none" : colour);
        return std::to_string(d.colours.size()) + (d.colours.size() == 1 ? " band: " : " bands: ") + listed(words);
    }
    std::string operator()(const ChipDrawing& d) const { return "SMD chip marked " + d.marking; }
};

} // namespace

std::string spoken(const SchematicNode& network) { return said(network); }

std::string spoken(const Drawing& drawing) { return std::visit(Speaker{}, drawing); }

} // namespace vellisk::workbench::drawings
