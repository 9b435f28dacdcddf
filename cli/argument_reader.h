// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/refusal.h"

// Reads a command's arguments against the table of its options. No Qt and no
// global state: a command's options are data, so adding one is a table row.
namespace vellisk::cli {

struct OptionRow {
    std::string_view name;        // "series" for --series
    std::string_view value_name;  // "SERIES" when it takes a value; empty for a flag
    std::string_view help;
    bool repeatable = false;      // every use is kept; otherwise a second value is a usage error
    char short_name = 0;          // 'h' for -h; 0 for none
};

// What the reader found: the words that are not options, in order, and each
// option given with its values in order ("" for each use of a flag).
class Arguments {
public:
    std::vector<std::string> operands;

    bool has(std::string_view name) const { return options_.find(name) != options_.end(); }
    // The value given, for an option that counts once (the last, for one added after reading).
    std::optional<std::string> value(std::string_view name) const;
    // Every value given, for a repeatable option; empty when it was not given.
    const std::vector<std::string>& values(std::string_view name) const;

    // The options given `value` at least once, in name order: which of them take "-" for standard input.
    std::vector<std::string> given_as(std::string_view value) const;

    void add(std::string_view name, std::string value) { options_[std::string(name)].push_back(std::move(value)); }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> options_;
};

// Options may stand before, between or after the operands, as "--name value",
// "--name=value", "-x value", "-xVALUE" or several flags as one word ("-hj");
// "--" ends the options. A word that reads as a negative number ("-47", "-.5")
// or a lone "-" is an operand, never an option. An option that takes one
// value, given twice, is a usage error that names it.
std::variant<Arguments, UsageError> read_arguments(std::span<const OptionRow> options,
                                                   std::span<const std::string> words);

// True for "-47", "-0.5", "-.5": a value the rules should judge, not an option.
bool reads_as_negative_number(std::string_view word);

} // namespace vellisk::cli
