// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/network.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vellisk::code {

namespace {

void list_parts(const Network& network, std::vector<std::size_t>& parts)
{
    if (network.join == Network::Join::none)
        parts.push_back(network.part);
    for (const Network& operand : network.operands)
        list_parts(operand, parts);
}

// Each part the network uses and how many times, by part.
std::vector<std::pair<std::size_t, int>> part_counts(const Network& network)
{
    std::vector<std::size_t> parts;
    list_parts(network, parts);
    std::sort(parts.begin(), parts.end());
    std::vector<std::pair<std::size_t, int>> counts;
    for (std::size_t part : parts) {
        if (counts.empty() || counts.back().first != part)
            counts.push_back({part, 0});
        ++counts.back().second;
    }
    return counts;
}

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

Network single(const PartsBin& bin, std::size_t part)
{
    return {Network::Join::none, part, {}, to_double(bin.parts[part].ohms)};
}

Network joined(Network::Join join, Network a, Network b)
{
    Network network{join, 0, {}, join == Network::Join::series ? a.ohms + b.ohms : a.ohms * b.ohms / (a.ohms + b.ohms)};
    for (Network* side : {&a, &b}) {
        if (side->join == join)
            std::move(side->operands.begin(), side->operands.end(), std::back_inserter(network.operands));
        else
            network.operands.push_back(std::move(*side));
    }
    std::stable_sort(network.operands.begin(), network.operands.end(), goes_first);
    return network;
}

std::size_t part_count(const Network& network)
{
    std::size_t count = network.join == Network::Join::none ? 1 : 0;
    for (const Network& operand : network.operands)
        count += part_count(operand);
    return count;
}

std::size_t distinct_values(const Network& network) { return part_counts(network).size(); }

bool in_stock(const Network& network, const PartsBin& bin)
{
    for (const auto& [part, count] : part_counts(network))
        if (count > bin.available(part))
            return false;
    return true;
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

Fraction exact_ohms(const Network& network, const std::vector<BigNatural>& part_values)
{
    if (network.join == Network::Join::none)
        return {part_values[network.part], BigNatural(1)};
    Fraction total = exact_ohms(network.operands.front(), part_values);
    for (std::size_t i = 1; i < network.operands.size(); ++i) {
        const Fraction next = exact_ohms(network.operands[i], part_values);
        const BigNatural cross = total.numerator * next.denominator + next.numerator * total.denominator;
        // a/b + c/d = (ad + cb)/bd; a/b || c/d = ac/(ad + cb).
        total = network.join == Network::Join::series
                    ? Fraction{cross, total.denominator * next.denominator}
                    : Fraction{total.numerator * next.numerator, cross};
    }
    return total;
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
    if (!(ohms > 0) || !std::isfinite(ohms))
        return "0 Ω";
    // Six significant digits as an exact decimal, then the usual prefixes.
    const int power = int(std::floor(std::log10(ohms))) - 5;
    double digits = std::round(ohms / std::pow(10.0, power));
    int exponent = power;
    if (digits >= 1e6) {
        digits = std::round(digits / 10);
        ++exponent;
    }
    return ohms_text(make_decimal((unsigned __int128)digits, exponent));
}

} // namespace vellisk::code
