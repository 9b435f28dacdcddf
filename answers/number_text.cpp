// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vellisk::answers {

std::string signed_percent(double percent, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(percent * scale) / scale;
    char text[64] = "+";
    char* const start = rounded < 0 ? text : text + 1;
    *std::to_chars(start, text + sizeof text - 1, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, decimals).ptr
        = '\0';
    return text;
}

std::string percent_text(double percent)
{
    int decimals = 2;
    if (percent != 0 && std::fabs(percent) < 0.01)
        decimals = std::min(1 - int(std::floor(std::log10(std::fabs(percent)))), 20);
    return signed_percent(percent, decimals);
}

std::string six_digits(double value)
{
    if (value == 0 || !std::isfinite(value))
        return "0";
    const int decimals = std::clamp(5 - int(std::floor(std::log10(std::fabs(value)))), 0, 30);
    char text[64];
    std::string written(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.')
            written.pop_back();
    }
    return written;
}

std::string si_text(double value, const char* unit)
{
    static constexpr const char* prefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
    int group = 0;
    if (value > 0 && std::isfinite(value))
        group = std::clamp(int(std::floor(std::log10(value) / 3)), -4, 3);
    return six_digits(value / std::pow(1000.0, group)) + " " + prefixes[group + 4] + unit;
}

std::string parts_text(std::size_t count) { return std::to_string(count) + (count == 1 ? " part" : " parts"); }

} // namespace vellisk::answers
