// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/network.h"

#include <algorithm>
#include <cmath>

namespace vellisk::code {

namespace {

// Gathers the bin index of each leaf, depth first, so a part used twice is listed twice.
void list_parts(const Network& network, std::vector<std::size_t>& parts)
{
    // A joined network's own part is just 0, not an index, so only single parts may add theirs.
    if (network.join == Network::Join::none)
        parts.push_back(network.part);
    for (const Network& operand : network.operands)
        list_parts(operand, parts);
}

// Strict ordering for the operands of one join. Ties in resistance fall to the higher part index,
// or to series before parallel, so the order does not hang on how the network was put together.
bool goes_first(const Network& a, const Network& b)
{
    const bool a_single = a.join == Network::Join::none, b_single = b.join == Network::Join::none;
    if (a_single != b_single)
        return a_single;
    if (a.ohms != b.ohms)
        return a.ohms > b.ohms;
    return a_single ? a.part > b.part : a.join < b.join;
}

template <class PartText>
std::string text_with(const Network& network, const PartText& part_text)
{
    if (network.join == Network::Join::none)
        return part_text(network.part);
    std::string text;
    for (const Network& operand : network.operands) {
        if (!text.empty())
            text += network.join == Network::Join::series ? " + " : " || ";
        const bool bracketed = operand.join != Network::Join::none;
        text += bracketed ? "(" + text_with(operand, part_text) + ")" : text_with(operand, part_text);
    }
    return text;
}

} // namespace

// The result is not reduced to lowest terms: 2/1 || 2/1 gives 4/4.
Fraction joined_ohms(Network::Join join, const Fraction& a, const Fraction& b)
{
    // p/q + r/s = (ps + rq)/qs; p/q || r/s = pr/(ps + rq).
    BigNatural cross = a.numerator * b.denominator + b.numerator * a.denominator;
    return join == Network::Join::series ? Fraction{std::move(cross), a.denominator * b.denominator}
                                         : Fraction{a.numerator * b.numerator, std::move(cross)};
}

Network single(const PartsBin& bin, std::size_t part)
{
    return {Network::Join::none, part, {}, to_double(bin.parts[part].ohms)};
}

// Takes both networks by value, so their operands can be moved out rather than copied.
Network joined(Network::Join join, Network a, Network b)
{
    Network network{join, 0, {}, joined_ohms(join, a.ohms, b.ohms)};
    for (Network* side : {&a, &b}) {
        // A side of the same kind gives up its operands instead of nesting: (a + b) + c becomes
        // three operands of one series. A side of the other kind stays whole as one operand.
        if (side->join == join)
            std::move(side->operands.begin(), side->operands.end(), std::back_inserter(network.operands));
        else
            network.operands.push_back(std::move(*side));
    }
    // Sorted only after both sides are merged, since equality and text both follow operand order.
    std::stable_sort(network.operands.begin(), network.operands.end(), goes_first);
    return network;
}

std::size_t distinct_values(const Network& network)
{
    std::vector<std::size_t> parts;
    list_parts(network, parts);
    // unique drops only neighbouring repeats, hence the sort: parts 3, 1, 3 become 1, 3, 3 and
    // count as 2.
    std::sort(parts.begin(), parts.end());
    return std::size_t(std::unique(parts.begin(), parts.end()) - parts.begin());
}

std::vector<std::string> part_texts(const PartsBin& bin)
{
    std::vector<std::string> texts;
    for (const Part& part : bin.parts)
        texts.push_back(ohms_text(part.ohms));
    return texts;
}

std::string network_text(const Network& network, const std::vector<std::string>& part_texts)
{
    return text_with(network, [&](std::size_t part) { return part_texts[part]; });
}

std::string network_text(const Network& network, const PartsBin& bin)
{
    return text_with(network, [&](std::size_t part) { return ohms_text(bin.parts[part].ohms); });
}

int lowest_exponent(const PartsBin& bin)
{
    int lowest = 0;
    for (const Part& part : bin.parts)
        lowest = std::min(lowest, part.ohms.exponent);
    return lowest;
}

std::string rounded_ohms_text(double ohms)
{
    // Written as a negated test so that NaN also lands here, before log10 sees it.
    if (!(ohms > 0) || !std::isfinite(ohms))
        return "0 Ω";
    // Six significant digits as an exact decimal, then the usual prefixes.
    const int power = int(std::floor(std::log10(ohms))) - 5;
    double digits = std::round(ohms / std::pow(10.0, power));
    int exponent = power;
    // Rounding can carry into a seventh digit: 999.9996 has power -3 and rounds to 1000000, which
    // becomes 100000 with exponent -2, still 1000 ohms.
    if (digits >= 1e6) {
        digits = std::round(digits / 10);
        ++exponent;
    }
    return ohms_text(make_decimal((unsigned __int128)digits, exponent));
}

} // namespace vellisk::code
