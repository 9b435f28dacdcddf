// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parts_options.h"

#include "cli/option_values.h"
#include "resistor_code/search/stock_file.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

// The parts with their own tolerance, before any is left out.
std::variant<ChosenParts, Refusal> named_parts(const Arguments& arguments, const char* default_min,
                                               const char* default_max)
{
    ChosenParts chosen;
    if (const auto stock = arguments.value("stock")) {
        if (arguments.has("series") || arguments.has("min") || arguments.has("max"))
            return UsageError{"--stock names the parts: --series, --min and --max cannot go with it"};
        auto read = code::read_stock_file(*stock);
        if (auto* bad = std::get_if<code::BadValue>(&read))
            return std::move(*bad);
        chosen.bin = std::move(std::get<code::PartsBin>(read));
        chosen.tolerance_percent = {5, 0};
        return chosen;
    }
    const auto series = read_series(arguments.value("series").value_or("E24"));
    if (const auto* bad = std::get_if<code::BadValue>(&series))
        return *bad;
    const auto low = read_resistance("--min", arguments.value("min").value_or(default_min));
    const auto high = read_resistance("--max", arguments.value("max").value_or(default_max));
    for (const auto* value : {&low, &high})
        if (const auto* bad = std::get_if<code::BadValue>(value))
            return *bad;
    const code::ESeries named = std::get<code::ESeries>(series);
    auto made = code::series_bin(named, std::get<code::Decimal>(low), std::get<code::Decimal>(high));
    if (auto* bad = std::get_if<code::BadValue>(&made))
        return std::move(*bad);
    chosen.bin = std::move(std::get<code::PartsBin>(made));
    chosen.tolerance_percent = code::series_tolerance(named);
    return chosen;
}

} // namespace

std::variant<ChosenParts, Refusal> chosen_parts(const Arguments& arguments, const char* default_min,
                                                const char* default_max)
{
    auto named = named_parts(arguments, default_min, default_max);
    if (std::holds_alternative<Refusal>(named))
        return named;
    ChosenParts& chosen = std::get<ChosenParts>(named);
    for (const std::string& text : arguments.values("exclude")) {
        const auto value = read_resistance("--exclude", text);
        if (const auto* bad = std::get_if<code::BadValue>(&value))
            return *bad;
        auto rest = code::without(std::move(chosen.bin), std::get<code::Decimal>(value));
        if (auto* bad = std::get_if<code::BadValue>(&rest))
            return std::move(*bad);
        chosen.bin = std::move(std::get<code::PartsBin>(rest));
    }
    if (const auto tolerance = arguments.value("tolerance")) {
        const auto percent = code::parse_percent(*tolerance);
        if (const auto* bad = std::get_if<code::BadValue>(&percent))
            return code::BadValue{"--tolerance: " + bad->message};
        if (to_double(std::get<code::Decimal>(percent)) >= 100)
            return code::BadValue{"--tolerance: " + code::quoted(*tolerance) + " is not below 100 %"};
        chosen.tolerance_percent = std::get<code::Decimal>(percent);
    }
    chosen.tolerance = to_double(chosen.tolerance_percent) / 100;
    return named;
}

} // namespace vellisk::cli
