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
    std::string_view word = code::trimmed(text);
    if (!word.empty() && (word.back() == 'V' || word.back() == 'v'))
        word = code::trimmed(word.substr(0, word.size() - 1));
    const bool ohms = word.find_first_of("oO\xCE\xE2") != std::string_view::npos;
    const auto value = ohms ? code::Outcome<code::Decimal>(code::BadValue{}) : code::parse_value(word);
    if (std::holds_alternative<code::BadValue>(value) || std::get<code::Decimal>(value).significand == 0)
        return code::BadValue{std::string(option) + ": " + code::quoted(text)
                              + " is not a voltage: expected a number of volts above 0, such as 5, 3.3V or 1.25 V"};
    return value;
}

code::Outcome<code::Decimal> read_amps(const char* option, const std::string& text, bool zero_allowed)
{
    std::string_view word = code::trimmed(text);
    if (!word.empty() && (word.back() == 'A' || word.back() == 'a'))
        word = code::trimmed(word.substr(0, word.size() - 1));
    const bool ohms = word.find_first_of("oO\xCE\xE2") != std::string_view::npos;
    const auto value = ohms ? code::Outcome<code::Decimal>(code::BadValue{}) : code::parse_value(word);
    if (std::holds_alternative<code::BadValue>(value) || (!zero_allowed && std::get<code::Decimal>(value).significand == 0))
        return code::BadValue{std::string(option) + ": " + code::quoted(text) + " is not a current: expected a number of amperes"
                              + (zero_allowed ? "" : " above 0") + ", such as 0.00005, 50mA or 0.1 A"};
    return value;
}

} // namespace vellisk::cli
