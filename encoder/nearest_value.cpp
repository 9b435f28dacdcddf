// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder/nearest_value.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "model/number_text.h"

namespace vellisk {

namespace {

constexpr std::int32_t above_all = std::numeric_limits<std::int32_t>::max();

// The E12 and E24 tables below are the window's own rules: three-digit figures
// and texts, so that the answer can be written back with the typed number of
// characters. Their standard values are those of the resistor-code core's E12
// and E24 series (resistor_code/part_code/e_series.h), with 1000 closing the
// decade; the core serves the command line, which rounds on a log scale
// instead.
//
// Each range ends halfway to the next standard value; a figure exactly
// halfway takes the lower one.
constexpr std::array<SeriesRange, 13> e12{{
    {110, "100"}, {135, "120"}, {165, "150"}, {200, "180"}, {245, "220"}, {300, "270"}, {360, "330"},
    {430, "390"}, {515, "470"}, {620, "560"}, {750, "680"}, {910, "820"}, {above_all, "1000"},
}};

constexpr std::array<SeriesRange, 25> e24{{
    {105, "100"}, {115, "110"}, {125, "120"}, {140, "130"}, {155, "150"}, {170, "160"}, {190, "180"},
    {210, "200"}, {230, "220"}, {255, "240"}, {285, "270"}, {315, "300"}, {345, "330"}, {375, "360"},
    {410, "390"}, {450, "430"}, {490, "470"}, {535, "510"}, {590, "560"}, {650, "620"}, {715, "680"},
    {785, "750"}, {865, "820"}, {955, "910"}, {above_all, "1000"},
}};

} // namespace

std::span<const SeriesRange> series_ranges(Series series)
{
    if (series == Series::E12)
        return e12;
    return e24;
}

std::string_view standard_value(Series series, std::int32_t figure)
{
    for (const SeriesRange& range : series_ranges(series))
        if (figure <= range.upper)
            return range.standard;
    throw std::logic_error("standard_value: the series table has a gap");
}

std::string working_figure(std::string_view value_text)
{
    std::string figure = copy_text(value_text, 1, 3);
    figure.append(3 - std::min<std::size_t>(figure.size(), 3), '0');
    return figure;
}

std::string nearest_value(std::string_view value_text, Series series)
{
    const std::size_t length = value_text.size();
    if (length == 0)
        throw std::logic_error("nearest_value: no value to look up");
    const std::string standard(standard_value(series, parse_int(working_figure(value_text))));

    switch (length) {
    case 1: return copy_text(standard, 1, 1); // 4.7 ohms reads 4: whole ohms only
    case 2: return standard == "1000" ? "100" : copy_text(standard, 1, 2);
    case 3: return standard;
    default:
        // Ten characters and more are not scaled: the text comes back as typed.
        if (length >= 10)
            return std::string(value_text);
        return standard + std::string(length - 3, '0');
    }
}

} // namespace vellisk
