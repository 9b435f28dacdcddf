// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/network_json.h"

#include "answers/json.h"

namespace vellisk::answers {

// Writes a network as nested JSON by calling itself for each operand until it meets single parts,
// as in {"series": [4700, {"parallel": [1000, 2200]}]}. Parts are indexes, so the bin must be the
// one the network was built from.
std::string network_json(const code::Network& network, const code::PartsBin& bin)
{
    if (network.join == code::Network::Join::none)
        return json::exact(bin.parts[network.part].ohms);
    json::Array operands;
    for (const code::Network& operand : network.operands)
        operands.add(network_json(operand, bin));
    return json::Object()
        .add(network.join == code::Network::Join::series ? "series" : "parallel", operands.text())
        .text();
}

} // namespace vellisk::answers
