// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/search/stock_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "resistor_code/numbers/ascii_text.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::code {

const std::string_view stock_forms
    = "a stock list is UTF-8 text: one value a line, a count after it if limited (10k, 10k 3, 4k7 x 2), "
      "# for comments; or CSV whose first line names the value column (Value,Qty)";

namespace {

constexpr std::string_view count_example = "expected a whole number, such as 3 or x3";

bool all_digits(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return is_digit(c); });
}

// A count of "x": the letter, upper case, or the multiplication sign.
bool is_times(std::string_view word) { return word == "x" || word == "X" || word == "\u00D7"; }

// "x3" or "×3" without the sign; the word as it is otherwise.
std::string_view without_times(std::string_view word)
{
    if (word.starts_with("\u00D7"))
        return word.substr(2);
    if (word.starts_with('x') || word.starts_with('X'))
        return word.substr(1);
    return word;
}

// A whole number, not negative, kept as written up to max_part_count: the
// searches use no more of a value than a network can hold (PartsBin::available).
Outcome<int> count_of(std::string_view shown, std::string_view digits)
{
    if (!all_digits(digits))
        return BadValue{quoted(shown) + " is not a count: " + std::string(count_example)};
    int count = 0;
    for (char c : digits)
        count = std::min(count * 10 + (c - '0'), max_part_count);
    return count;
}

std::vector<std::string_view> words_of(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

Outcome<std::optional<Part>> part_of(std::string_view value, std::optional<int> count)
{
    const auto ohms = parse_value(value);
    if (const auto* bad = std::get_if<BadValue>(&ohms))
        return *bad;
    return std::optional<Part>(Part{std::get<Decimal>(ohms), count});
}

// The cells of a CSV line split at `separator`, quotes as RFC 4180 has them
// ("a ""quoted"" cell", "1,5"); none when a quote is left open.
std::optional<std::vector<std::string>> cells_of(std::string_view line, char separator)
{
    std::vector<std::string> cells(1);
    bool quoted_cell = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted_cell) {
            if (c != '"')
                cells.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                cells.back() += line[++i];
            else
                quoted_cell = false;
        } else if (c == '"') {
            quoted_cell = true;
        } else if (c == separator) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    if (quoted_cell)
        return std::nullopt;
    return cells;
}

// A header cell's name, in any case, without a unit or note after it and
// without a closing dot or colon: "Resistance (Ω)" and "Qty." name
// "resistance" and "qty".
bool names_one_of(std::string_view cell, std::initializer_list<std::string_view> names)
{
    std::string_view name = trimmed(cell.substr(0, cell.find_first_of("([")));
    while (!name.empty() && (name.back() == '.' || name.back() == ':'))
        name = trimmed(name.substr(0, name.size() - 1));
    return std::find(names.begin(), names.end(), ascii_lower(name)) != names.end();
}

bool names_value(std::string_view cell) { return names_one_of(cell, {"value", "values", "resistance", "ohms", "resistor"}); }

bool names_count(std::string_view cell)
{
    return names_one_of(cell, {"qty", "quantity", "count", "stock", "in stock", "pcs", "amount"});
}

// Where a CSV list keeps its values and counts, from its header.
struct Columns {
    char separator = ',';
    std::size_t value = 0;
    std::optional<std::size_t> count;
};

// The header's columns when the line is one: it names a value column, its
// cells separated by the first of comma, semicolon or tab that splits it so;
// a line of one cell is a header of one column.
std::optional<Columns> header_columns(std::string_view line)
{
    for (const char separator : {',', ';', '\t'}) {
        const bool last_chance = separator == '\t';
        if (line.find(separator) == std::string_view::npos && !last_chance)
            continue;
        const auto cells = cells_of(line, separator);
        if (!cells)
            continue;
        const auto value = std::find_if(cells->begin(), cells->end(), [](const std::string& c) { return names_value(c); });
        if (value == cells->end())
            continue;
        Columns columns{separator, std::size_t(value - cells->begin()), std::nullopt};
        const auto count = std::find_if(cells->begin(), cells->end(), [](const std::string& c) { return names_count(c); });
        if (count != cells->end())
            columns.count = std::size_t(count - cells->begin());
        return columns;
    }
    return std::nullopt;
}

// One row of a CSV list: no part for a blank row.
Outcome<std::optional<Part>> csv_row(std::string_view line, const Columns& columns)
{
    const auto cells = cells_of(line, columns.separator);
    if (!cells)
        return BadValue{"a quoted cell has no closing quote"};
    if (std::all_of(cells->begin(), cells->end(), [](const std::string& c) { return trimmed(c).empty(); }))
        return std::optional<Part>();
    const std::string_view value = columns.value < cells->size() ? trimmed((*cells)[columns.value]) : "";
    if (value.empty())
        return BadValue{"no value in the value column"};
    std::optional<int> count;
    if (columns.count && *columns.count < cells->size() && !trimmed((*cells)[*columns.count]).empty()) {
        const std::string_view cell = trimmed((*cells)[*columns.count]);
        const auto read = count_of(cell, without_times(cell));
        if (const auto* bad = std::get_if<BadValue>(&read))
            return *bad;
        count = std::get<int>(read);
    }
    return part_of(value, count);
}

// The start of a line that is the first of the file: no byte-order mark, or a refusal of UTF-16.
Outcome<std::string_view> without_byte_order_mark(std::string_view line)
{
    if (line.starts_with("\xEF\xBB\xBF"))
        return line.substr(3);
    if (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF"))
        return BadValue{"it is UTF-16 text (it starts with a UTF-16 byte-order mark): save it as UTF-8"};
    return line;
}

BadValue with_forms(std::string message) { return BadValue{std::move(message) + "\n" + std::string(stock_forms)}; }

} // namespace

Outcome<std::optional<Part>> stock_line(std::string_view line)
{
    const std::vector<std::string_view> words = words_of(line.substr(0, line.find('#')));
    if (words.empty())
        return std::optional<Part>();
    // The count, if any, is the last word ("3", "x3") or the last two ("x 3");
    // every word before it is the value's.
    std::size_t value_words = words.size();
    std::optional<int> count;
    const std::string_view last = words.back();
    std::optional<std::string_view> count_shown, count_digits;
    const auto from_word = [&](std::size_t first) {
        return std::string_view(words[first].data(), std::size_t(last.data() + last.size() - words[first].data()));
    };
    if (words.size() >= 3 && is_times(words[words.size() - 2])) {
        count_shown = from_word(words.size() - 2);
        count_digits = last;
        value_words -= 2;
    } else if (words.size() >= 2 && (all_digits(last) || without_times(last) != last)) {
        count_shown = last;
        count_digits = without_times(last);
        value_words -= 1;
    }
    if (count_digits) {
        const auto read = count_of(*count_shown, *count_digits);
        if (const auto* bad = std::get_if<BadValue>(&read))
            return *bad;
        count = std::get<int>(read);
    }
    // The value's words as one, so that "4.7 k" reads as the value parser reads it.
    const std::string_view end = words[value_words - 1];
    return part_of(std::string_view(words.front().data(), std::size_t(end.data() + end.size() - words.front().data())),
                   count);
}

Outcome<std::vector<Part>> read_stock(std::FILE* file)
{
    std::vector<Part> parts;
    std::string line;
    long number = 0;
    bool ended = false;
    // Decided by the first line that is not blank or a comment.
    bool first = true;
    std::optional<Columns> columns;
    while (!ended) {
        line.clear();
        int c = 0;
        while ((c = std::getc(file)) != EOF && c != '\n') {
            if (line.size() == max_stock_line)
                return with_forms("line " + std::to_string(number + 1) + " is longer than "
                                  + std::to_string(max_stock_line) + " characters");
            line.push_back(char(c));
        }
        ended = c == EOF;
        if (ended && std::ferror(file))
            return BadValue{std::string("cannot read it: ") + std::strerror(errno)};
        if (ended && line.empty())
            break;
        ++number;
        std::string_view text = line;
        if (number == 1) {
            const auto start = without_byte_order_mark(text);
            if (const auto* bad = std::get_if<BadValue>(&start))
                return with_forms(bad->message);
            text = std::get<std::string_view>(start);
        }
        if (text.find('\0') != std::string_view::npos)
            return with_forms("line " + std::to_string(number)
                              + " holds a NUL byte: it is not UTF-8 text (UTF-16 perhaps): save it as UTF-8");
        const std::string_view content = trimmed(text);
        if (content.empty() || content.starts_with('#'))
            continue;
        if (std::exchange(first, false) && (columns = header_columns(content)))
            continue;
        const auto part = columns ? csv_row(content, *columns) : stock_line(content);
        if (const auto* bad = std::get_if<BadValue>(&part))
            return with_forms("line " + std::to_string(number) + ": " + bad->message);
        if (const auto& found = std::get<std::optional<Part>>(part))
            parts.push_back(*found);
        // Repeats merge as they come, so a long list of few values stays small.
        if (parts.size() >= 4 * max_distinct_values) {
            parts = merged_parts(std::move(parts));
            if (parts.size() > max_distinct_values)
                return BadValue{"more than " + std::to_string(max_distinct_values) + " different values"};
        }
    }
    if (first)
        return with_forms("no line lists a value");
    return merged_parts(std::move(parts));
}

Outcome<std::vector<Part>> read_stock_file(const std::string& path)
{
    const std::string name = "the stock file " + quoted(path);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return BadValue{"cannot open " + name + ": " + std::strerror(errno)};
    auto parts = read_stock(file.get());
    if (const auto* bad = std::get_if<BadValue>(&parts))
        return BadValue{name + ": " + bad->message};
    return parts;
}

} // namespace vellisk::code
