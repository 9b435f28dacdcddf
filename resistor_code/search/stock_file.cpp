// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/stock_file.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "resistor_code/numbers/value_text.h"

namespace vellisk::code {

namespace {

// The count after "x": whole and not negative. A count above what any
// network uses is kept as that many.
Outcome<int> count_of(std::string_view word)
{
    const std::string_view digits = word.substr(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return BadValue{quoted(word) + " is not a count: expected a whole number after x, such as x2"};
    int count = 0;
    for (char c : digits)
        count = std::min(count * 10 + (c - '0'), 1000);
    return std::min(count, max_network_parts);
}

} // namespace

Outcome<std::optional<Part>> stock_line(std::string_view line)
{
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty())
        return std::optional<Part>();
    std::optional<int> count;
    const std::size_t last_space = line.find_last_of(" \t");
    if (last_space != std::string_view::npos && (line[last_space + 1] == 'x' || line[last_space + 1] == 'X')) {
        const auto parsed = count_of(line.substr(last_space + 1));
        if (const auto* bad = std::get_if<BadValue>(&parsed))
            return *bad;
        count = std::get<int>(parsed);
        line = trimmed(line.substr(0, last_space));
    }
    const auto ohms = parse_value(line);
    if (const auto* bad = std::get_if<BadValue>(&ohms))
        return *bad;
    return std::optional<Part>(Part{std::get<Decimal>(ohms), count});
}

Outcome<PartsBin> read_stock(std::FILE* file)
{
    std::vector<Part> parts;
    std::string line;
    long number = 0;
    bool ended = false;
    while (!ended) {
        line.clear();
        int c = 0;
        while ((c = std::getc(file)) != EOF && c != '\n') {
            if (line.size() == max_stock_line)
                return BadValue{"line " + std::to_string(number + 1) + " is longer than "
                                + std::to_string(max_stock_line) + " characters"};
            line.push_back(char(c));
        }
        ended = c == EOF;
        if (ended && std::ferror(file))
            return BadValue{std::string("cannot read it: ") + std::strerror(errno)};
        if (ended && line.empty())
            break;
        ++number;
        const auto part = stock_line(line);
        if (const auto* bad = std::get_if<BadValue>(&part))
            return BadValue{"line " + std::to_string(number) + ": " + bad->message};
        if (const auto& found = std::get<std::optional<Part>>(part))
            parts.push_back(*found);
        // Repeats merge as they come, so a long list of few values stays small.
        if (parts.size() >= 4 * max_distinct_values) {
            auto merged = merged_parts(std::move(parts));
            if (merged.size() > max_distinct_values)
                return BadValue{"more than " + std::to_string(max_distinct_values) + " different values"};
            parts = std::move(merged);
        }
    }
    return stock_bin(std::move(parts));
}

Outcome<PartsBin> read_stock_file(const std::string& path)
{
    const std::string name = "the stock file " + quoted(path);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return BadValue{"cannot open " + name + ": " + std::strerror(errno)};
    auto bin = read_stock(file.get());
    if (const auto* bad = std::get_if<BadValue>(&bin))
        return BadValue{name + ": " + bad->message};
    return bin;
}

} // namespace vellisk::code
