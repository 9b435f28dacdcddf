// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_values.h"

#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

code::Outcome<code::ESeries> read_series(const std::string& text)
{
    if (const auto series = code::series_named(text))
        return *series;
    return code::BadValue{code::quoted(text) + " is not a series: expected E3, E6, E12, E24, E48, E96 or E192"};
}

code::Outcome<code::Decimal> read_resistance(const char* option, const std::string& text)
{
    const auto value = code::parse_value(text);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return code::BadValue{std::string(option) + ": " + bad->message};
    return value;
}

code::Outcome<code::Decimal> read_volts(const char* option, const std::string& text)
{
    const auto value = code::parse_quantity(text, code::Quantity::voltage);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return code::BadValue{std::string(option) + ": " + bad->message};
    if (std::get<code::Decimal>(value).significand == 0)
        return code::BadValue{std::string(option) + ": " + code::quoted(text)
                              + " is not a voltage: expected a number of volts above 0, such as 5, 3.3V or 1.25 V"};
    return value;
}

code::Outcome<code::Decimal> read_amps(const char* option, const std::string& text, bool zero_allowed)
{
    const auto value = code::parse_quantity(text, code::Quantity::current);
    if (const auto* bad = std::get_if<code::BadValue>(&value))
        return code::BadValue{std::string(option) + ": " + bad->message};
    if (!zero_allowed && std::get<code::Decimal>(value).significand == 0)
        return code::BadValue{std::string(option) + ": " + code::quoted(text)
                              + " is not a current: expected a current above 0, such as 0.05, 50mA, 50 µA or 5e-5"};
    return value;
}

} // namespace vellisk::cli
