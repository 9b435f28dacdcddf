// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The nearest standard resistor value of a typed value, worked out on its text:
// the first three characters make a figure, the figure is rounded to a series
// value, and the result is written back with as many characters as were typed.
// The tables are the window's own design, one row per standard value, each
// ending halfway to the next; their values are those of the IEC E12 and E24
// series the command line reads from resistor_code/part_code/e_series.h, but
// the window answers from these rows alone, and its lookup never computes with
// the value.
namespace vellisk {

enum class Series { E12, E24 };

// Figures up to `upper` (and above the row before) round to `standard`. The
// last row reaches every larger figure.
struct SeriesRange {
    std::int32_t upper;
    std::string_view standard;
};

std::span<const SeriesRange> series_ranges(Series series);

// The standard value for a figure; negative figures take the first row.
std::string_view standard_value(Series series, std::int32_t figure);

// The first three characters of a non-empty value text, padded with zeros.
std::string working_figure(std::string_view value_text);

// The nearest standard value scaled to the text's length; from ten characters
// on, the text itself. Throws EConvertError when the working figure is not an
// integer (a letter among the first three characters, say).
std::string nearest_value(std::string_view value_text, Series series);

} // namespace vellisk
