// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/row_drawing.h"

#include <algorithm>
#include <vector>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/part_code/iec_colours.h"

namespace vellisk::workbench {

namespace {

using drawings::SchematicNode;

// The text between `before` and the next `after`, or none.
std::optional<std::string_view> between(std::string_view text, std::string_view before, std::string_view after)
{
    const std::size_t start = text.find(before);
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start + before.size());
    const std::size_t end = text.find(after);
    if (end == std::string_view::npos)
        return std::nullopt;
    return text.substr(0, end);
}

// The index of the bracket that closes the one at `open`, or npos.
std::size_t closing(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0)
            return i;
    }
    return std::string_view::npos;
}

std::optional<drawings::Drawing> divider_drawing(std::span<const std::string> arguments, std::string_view line)
{
    const auto r1 = between(line, "R1 ", ", R2 ");
    const auto r2 = between(line, ", R2 ", ": ");
    if (!r1 || !r2)
        return std::nullopt;
    const auto top = network_of(*r1), bottom = network_of(*r2);
    if (!top || !bottom)
        return std::nullopt;
    // The terminals named as the question names them.
    auto given = [&](std::string_view option) -> std::string {
        for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
            if (arguments[i] == option)
                return arguments[i + 1];
        return {};
    };
    drawings::DividerDrawing drawing{*top, *bottom, "Vin", "Vout"};
    if (const std::string in = given("--in"); !in.empty())
        drawing.input_label = "Vin " + in;
    // A regulator's divider hangs from its output; its tap is the feedback
    // pin, at the reference, or the adjust pin, the reference below the output.
    const std::string ref = given("--ref"), adjust = given("--adjust");
    if (!ref.empty() || !adjust.empty())
        drawing.input_label = "Vout " + given("--out");
    if (!adjust.empty()) {
        drawing.output_label = "ADJ";
        return drawing;
    }
    if (const auto vout = between(line, "Vout ", " ("); vout && given("--ref").empty())
        drawing.output_label = "Vout " + std::string(*vout);
    else if (!ref.empty())
        drawing.output_label = "Vref " + ref;
    return drawing;
}

// A code's colours, band 1 first, when every word names one.
std::optional<drawings::Drawing> bands_drawing(std::span<const std::string> words)
{
    if (words.size() < 3)
        return std::nullopt;
    drawings::BandsDrawing bands;
    for (const std::string& word : words) {
        if (!code::colour_named(word) && word != "none")
            return std::nullopt;
        bands.colours.push_back(word);
    }
    return bands;
}

} // namespace

std::optional<SchematicNode> network_of(std::string_view text)
{
    text = code::trimmed(text);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '(' && closing(text, 0) == text.size() - 1)
        return network_of(text.substr(1, text.size() - 2));
    std::vector<std::string_view> operands;
    std::optional<SchematicNode::Kind> kind;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth != 0)
            continue;
        for (const auto& [sign, joined] : {std::pair{std::string_view(" + "), SchematicNode::Kind::series},
                                           std::pair{std::string_view(" || "), SchematicNode::Kind::parallel}}) {
            if (text.substr(i).starts_with(sign)) {
                // One kind of join at each level: the answers bracket the other.
                if (kind && *kind != joined)
                    return std::nullopt;
                kind = joined;
                operands.push_back(text.substr(start, i - start));
                i += sign.size() - 1;
                start = i + 1;
                break;
            }
        }
    }
    if (depth != 0)
        return std::nullopt;
    if (!kind) {
        if (text.find_first_of("()") != std::string_view::npos)
            return std::nullopt;
        return SchematicNode{SchematicNode::Kind::part, std::string(text), {}};
    }
    operands.push_back(text.substr(start));
    SchematicNode node{*kind, {}, {}};
    for (const std::string_view operand : operands) {
        auto child = network_of(operand);
        if (!child)
            return std::nullopt;
        node.children.push_back(std::move(*child));
    }
    return node;
}

drawings::Drawing row_drawing(std::span<const std::string> arguments, std::string_view line)
{
    if (arguments.empty())
        return {};
    const std::string& command = arguments[0];
    line = code::trimmed(line);
    if (command == "combine") {
        // "3 parts: 1.2 kΩ + (68 Ω || 68 Ω) = 1.234 kΩ (exact), ..."; a ranked
        // line below the best has no count before it.
        const std::size_t colon = line.find(": ");
        std::string_view network = line.substr(0, line.find(" = "));
        if (colon != std::string_view::npos && colon < network.size())
            network.remove_prefix(colon + 2);
        if (auto drawn = network_of(network))
            return drawings::NetworkDrawing{std::move(*drawn)};
        return {};
    }
    if (command == "divider") {
        if (auto drawn = divider_drawing(arguments, line))
            return *drawn;
        return {};
    }
    if (command == "decode" || command == "measured") {
        const std::span<const std::string> words = arguments.subspan(command == "decode" ? 1 : 2);
        std::vector<std::string> code;
        for (const std::string& word : words) {
            if (word.starts_with("--"))
                break;
            code.push_back(word);
        }
        if (code.empty())
            return {};
        if (auto bands = bands_drawing(code)) {
            // The reading from the other end is drawn the other way round.
            if (line.starts_with("read from the other end"))
                std::reverse(std::get<drawings::BandsDrawing>(*bands).colours.begin(),
                             std::get<drawings::BandsDrawing>(*bands).colours.end());
            return *bands;
        }
        if (code.size() == 1)
            return drawings::ChipDrawing{code[0]};
        return {};
    }
    if (command == "encode") {
        // "4 bands: yellow violet red gold; 5 bands: ...; SMD: 472, 4701": the
        // 4-band code, or the 5-band one where a value needs three digits.
        const std::string ended = std::string(line) + ";";
        for (const std::string_view code : {"4 bands: ", "5 bands: "}) {
            const auto listed = between(ended, code, ";");
            if (!listed)
                continue;
            std::vector<std::string> words;
            std::string_view rest = *listed;
            while (!rest.empty()) {
                const std::size_t space = rest.find(' ');
                // "yellow violet red + tolerance band": the bands there are.
                if (rest.substr(0, space) == "+")
                    break;
                words.emplace_back(rest.substr(0, space));
                if (space == std::string_view::npos)
                    break;
                rest.remove_prefix(space + 1);
            }
            if (auto bands = bands_drawing(words))
                return *bands;
        }
        return {};
    }
    return {};
}

} // namespace vellisk::workbench
