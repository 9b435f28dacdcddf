// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/parts_list.h"

#include <algorithm>
#include <charconv>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/stock_file.h"

namespace vellisk::workbench {

// Turns the parts list into text and back: whole lists to and from the stock-file form, single
// values and counts to and from table cells. Lists pass through sort_parts both when written and
// when read, so both sides agree on the order. The cell readers return either the value or a
// BadValue whose words say what was expected.
std::string stock_text(const std::vector<code::Part>& parts)
{
    std::vector<code::Part> sorted = parts;
    sort_parts(sorted);
    std::string text = "# Parts: one value a line, then how many when limited.\n";
    for (const code::Part& part : sorted) {
        text += code::plain_text(part.ohms);
        if (part.count)
            text += ' ' + std::to_string(*part.count);
        text += '\n';
    }
    return text;
}

void sort_parts(std::vector<code::Part>& parts)
{
    // Stable, so two entries of 4700 stay in the order they were entered.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const code::Part& a, const code::Part& b) { return code::compare(a.ohms, b.ohms) < 0; });
}

std::string value_cell(const code::Part& part) { return code::ohms_text(part.ohms); }

std::string count_cell(const code::Part& part) { return part.count ? std::to_string(*part.count) : std::string(); }

code::Outcome<code::Decimal> read_value_cell(std::string_view text)
{
    auto value = code::parse_value(text);
    // A zero significand is zero whatever the exponent, so 0 and 0.00 are both refused; a refusal
    // from parse_value itself falls through unchanged.
    if (const auto* read = std::get_if<code::Decimal>(&value); read && read->significand == 0)
        return code::BadValue{"a part's value must be above 0 Ω"};
    return value;
}

code::Outcome<std::optional<int>> read_count_cell(std::string_view text)
{
    const std::string_view word = code::trimmed(text);
    // An empty cell is a successful answer holding no count, which is distinct from a refusal.
    if (word.empty())
        return std::optional<int>();
    int count = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
    // The whole word must be used up: "12x" and "1.5" stop early at the x and the point. A number
    // too big for int comes back as an error, and 0 or -2 parses but falls below 1.
    if (error != std::errc() || end != word.data() + word.size() || count < 1 || count > code::max_part_count)
        return code::BadValue{code::quoted(word) + " is not a count: expected a whole number from 1 to "
                              + std::to_string(code::max_part_count) + ", or nothing for as many as wanted"};
    return std::optional<int>(count);
}

code::Outcome<std::vector<code::Part>> read_parts_file(const std::string& path)
{
    auto parts = code::read_stock_file(path);
    // Only a list that was read is sorted; a refusal is passed on as it came.
    if (auto* read = std::get_if<std::vector<code::Part>>(&parts))
        sort_parts(*read);
    return parts;
}

} // namespace vellisk::workbench
