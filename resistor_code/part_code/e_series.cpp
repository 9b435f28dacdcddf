// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/e_series.h"

#include <array>
#include <cmath>
#include <vector>

namespace vellisk::code {

namespace {

// The two-digit series are printed lists, not a formula: E24 rounds some
// values away from 10^(i/24) (2.7, not 2.6). E12, E6 and E3 take every 2nd,
// 4th and 8th.
constexpr int e24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

std::vector<int> every(int step)
{
    std::vector<int> values;
    for (std::size_t i = 0; i < std::size(e24); i += std::size_t(step))
        values.push_back(e24[i] * 10);
    return values;
}

// The three-digit series follow round(100 * 10^(i/n)), except E192's 920
// where the formula gives 919.
std::vector<int> generated(int n)
{
    std::vector<int> values;
    for (int i = 0; i < n; ++i) {
        int value = int(std::lround(100.0 * std::pow(10.0, double(i) / n)));
        if (n == 192 && value == 919)
            value = 920;
        values.push_back(value);
    }
    return values;
}

struct Entry {
    std::string_view name;
    std::vector<int> (*make)();
};

const Entry entries[] = {
    {"E3", [] { return every(8); }},       {"E6", [] { return every(4); }},
    {"E12", [] { return every(2); }},      {"E24", [] { return every(1); }},
    {"E48", [] { return generated(48); }}, {"E96", [] { return generated(96); }},
    {"E192", [] { return generated(192); }},
};
static_assert(std::size(entries) == std::size(all_series));

} // namespace

std::string_view series_name(ESeries series) { return entries[int(series)].name; }

std::optional<ESeries> series_named(std::string_view name)
{
    for (ESeries series : all_series) {
        const std::string_view own = series_name(series);
        if (name.size() == own.size() && (name[0] == 'E' || name[0] == 'e') && name.substr(1) == own.substr(1))
            return series;
    }
    return std::nullopt;
}

std::span<const int> series_values(ESeries series)
{
    static const auto lists = [] {
        std::array<std::vector<int>, std::size(entries)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = entries[i].make();
        return made;
    }();
    return lists[std::size_t(series)];
}

Decimal series_tolerance(ESeries series)
{
    static constexpr Decimal percent[] = {{2, 1}, {2, 1}, {1, 1}, {5, 0}, {2, 0}, {1, 0}, {5, -1}};
    return percent[int(series)];
}

} // namespace vellisk::code
