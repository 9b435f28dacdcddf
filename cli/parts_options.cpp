// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parts_options.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "cli/batch.h"
#include "cli/option_values.h"
#include "resistor_code/search/stock_file.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

// True when the file at `path` is the one `input` reads, as /dev/stdin is.
bool is_same_file(const std::string& path, std::FILE* input)
{
    struct stat named {}, opened {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fileno(input), &opened) == 0 && named.st_dev == opened.st_dev
           && named.st_ino == opened.st_ino;
}

// What else reads standard input: the operand "-", or an option given "-"
// to read its values one a line. The options of the parts never do: "-"
// there is only a bad value.
std::optional<std::string> other_reader(const Arguments& arguments)
{
    if (reads_lines(arguments.operands))
        return "-";
    constexpr std::string_view parts_options[] = {"stock", "exclude", "series", "min", "max", "tolerance", "parts"};
    for (const std::string& name : arguments.given_as("-"))
        if (std::find(std::begin(parts_options), std::end(parts_options), name) == std::end(parts_options))
            return "--" + name + " -";
    return std::nullopt;
}

// Every --stock list's parts together; "-" reads standard input.
std::variant<code::PartsBin, Refusal> stock_parts(const Arguments& arguments, std::FILE* input)
{
    std::vector<code::Part> parts;
    const std::vector<std::string>& files = arguments.values("stock");
    bool input_read = false;
    for (const std::string& file : files) {
        const bool from_input = file == "-" || is_same_file(file, input);
        const std::string shown = file == "-" ? "-" : code::quoted(file);
        if (from_input) {
            if (const auto other = other_reader(arguments))
                return UsageError{"--stock " + shown + " and " + *other
                                  + " would both read standard input: give one of them as a file or as arguments"};
            if (std::exchange(input_read, true))
                return UsageError{"--stock reads standard input once: give the other lists as files"};
        }
        auto read = file == "-" ? code::read_stock(input) : code::read_stock_file(file);
        if (auto* bad = std::get_if<code::BadValue>(&read))
            return code::BadValue{file == "-" ? "the stock list on standard input: " + bad->message : bad->message};
        auto& listed = std::get<std::vector<code::Part>>(read);
        parts.insert(parts.end(), listed.begin(), listed.end());
    }
    auto bin = code::stock_bin(std::move(parts));
    if (auto* bad = std::get_if<code::BadValue>(&bin)) {
        if (files.size() == 1)
            return code::BadValue{(files[0] == "-" ? std::string("the stock list on standard input")
                                                   : "the stock file " + code::quoted(files[0]))
                                  + ": " + bad->message};
        return std::move(*bad);
    }
    return std::move(std::get<code::PartsBin>(bin));
}

// The parts with their own tolerance, before any is left out.
std::variant<ChosenParts, Refusal> named_parts(const Arguments& arguments, const char* default_min,
                                               const char* default_max, std::FILE* input)
{
    ChosenParts chosen;
    if (arguments.has("stock")) {
        if (arguments.has("series") || arguments.has("min") || arguments.has("max"))
            return UsageError{"--stock names the parts: --series, --min and --max cannot go with it"};
        auto read = stock_parts(arguments, input);
        if (auto* refusal = std::get_if<Refusal>(&read))
            return std::move(*refusal);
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

code::Outcome<int> answers_wanted(const Arguments& arguments)
{
    const auto text = arguments.value("count");
    if (!text)
        return 1;
    const std::string_view word = code::trimmed(*text);
    int count = 0;
    for (char c : word) {
        if (c < '0' || c > '9' || count > code::max_answers)
            return code::BadValue{"--count " + code::quoted(*text) + ": expected a whole number from 1 to "
                                  + std::to_string(code::max_answers)};
        count = count * 10 + (c - '0');
    }
    if (count < 1 || count > code::max_answers)
        return code::BadValue{"--count " + code::quoted(*text) + ": expected a whole number from 1 to "
                              + std::to_string(code::max_answers)};
    return count;
}

void report_notes(const Streams& streams, const ChosenParts& parts)
{
    for (const std::string& note : parts.notes)
        report(streams, note);
}

std::variant<ChosenParts, Refusal> chosen_parts(const Arguments& arguments, const char* default_min,
                                                const char* default_max, std::FILE* input)
{
    auto named = named_parts(arguments, default_min, default_max, input);
    if (std::holds_alternative<Refusal>(named))
        return named;
    ChosenParts& chosen = std::get<ChosenParts>(named);
    std::vector<code::Decimal> excluded;
    for (const std::string& text : arguments.values("exclude")) {
        const auto value = read_resistance("--exclude", text);
        if (const auto* bad = std::get_if<code::BadValue>(&value))
            return *bad;
        const code::Decimal ohms = std::get<code::Decimal>(value);
        const auto same = [&](code::Decimal other) { return code::compare(other, ohms) == 0; };
        // Harmless: the window leaves out its target this way whether or not the parts hold it.
        if (std::any_of(excluded.begin(), excluded.end(), same)) {
            chosen.notes.push_back("--exclude " + code::ohms_text(ohms) + " is given more than once");
            continue;
        }
        excluded.push_back(ohms);
        if (std::none_of(chosen.bin.parts.begin(), chosen.bin.parts.end(),
                         [&](const code::Part& part) { return same(part.ohms); })) {
            chosen.notes.push_back("--exclude " + code::ohms_text(ohms) + ": no such value among the parts; nothing left out");
            continue;
        }
        auto rest = code::without(std::move(chosen.bin), ohms);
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
