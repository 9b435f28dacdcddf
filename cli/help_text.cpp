// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace vellisk::cli {

namespace {

// Lays out two plain-text help screens, one for the whole program and one for a single command.
// Each gathers its options and operands as Row pairs, a left-hand name and its explanation, which
// sections aligns in one column while wrapped breaks the explanations. Names, summaries and
// examples are read from command_list and the OptionRow tables, so the texts change with those.
// The width limit holds just for explanations that pass through wrapped: summaries, examples and
// literal paragraphs are written as they stand.
constexpr std::size_t line_width = 79;

struct Row {
    std::string name;
    std::string text;
};

std::string option_name(const OptionRow& option)
{
    // A short_name of 0 means there is none. The std::string around "-" matters: a literal plus a
    // char would move a pointer, not join text. The results look like "-h, --help" or "--stock
    // <FILE>".
    std::string name = option.short_name ? std::string("-") + option.short_name + ", " : "";
    name.append("--").append(option.name);
    if (!option.value_name.empty())
        name.append(" <").append(option.value_name).append(">");
    return name;
}

// Words of `text` on lines of at most line_width columns, each after `indent` spaces but the first.
std::string wrapped(std::string_view text, std::size_t indent)
{
    std::string result;
    // Counted in bytes, so a line holding Ω or another multi-byte character breaks early rather
    // than late.
    std::size_t column = indent;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // The test for npos ends the loop: npos + 1 wraps to 0, and substr(0) would hand back the
        // same text for ever.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // With 75 columns used, a 3-byte word ends at 79 and stays, while a 4-byte word would end
        // at 80 and moves down. A word at the start of a line is never moved, so one too long for
        // the width overruns it instead of leaving an empty line.
        if (column > indent && column + 1 + word.size() > line_width) {
            result.append("\n").append(indent, ' ');
            column = indent;
        } else if (column > indent) {
            result += ' ';
            ++column;
        }
        result.append(word);
        column += word.size();
    }
    return result;
}

// "Options:" and "Arguments:" share one column for their texts, as in the usual GNU layout.
std::string sections(const std::vector<Row>& options, const std::vector<Row>& arguments)
{
    // Measured over both lists before either is written, or the two sections would not line up.
    std::size_t width = 0;
    for (const auto* rows : {&options, &arguments})
        for (const Row& row : *rows)
            width = std::max(width, row.name.size());
    std::string text;
    const auto section = [&](const char* title, const std::vector<Row>& rows) {
        if (rows.empty())
            return;
        text.append("\n").append(title).append("\n");
        for (const Row& row : rows) {
            // Two spaces, the name padded to width + 2, then the text: it starts after width + 4
            // columns, the indent wrapped gets. As width is the longest name, the unsigned
            // subtraction cannot wrap.
            text.append("  ").append(row.name).append(width + 2 - row.name.size(), ' ');
            text.append(wrapped(row.text, width + 4)).append("\n");
        }
    };
    section("Options:", options);
    section("Arguments:", arguments);
    return text;
}

std::string command_names()
{
    const std::size_t count = std::size(command_list);
    std::string names;
    // Gives "a, b or c". The first name is tested before the last, so a list of one gets no " or
    // ".
    for (std::size_t i = 0; i < count; ++i)
        names.append(i == 0 ? "" : i + 1 == count ? " or " : ", ").append(command_list[i]->name);
    return names;
}

} // namespace

std::string overview_help()
{
    // At least 8, so the summaries start after 12 columns or more however short the names are.
    std::size_t width = 8;
    for (const CommandRow* command : command_list)
        width = std::max(width, command->name.size());
    std::string text = "Usage: vellisk [options] COMMAND [ARGUMENTS...]\n"
                       "Resistor colour codes in the terminal. With no command, the window opens.\n\n"
                       "Commands:\n";
    for (const CommandRow* command : command_list) {
        text.append("  ").append(command->name).append(width + 2 - command->name.size(), ' ');
        text.append(command->summary).append("\n      ").append(command->example).append("\n");
    }
    text += "\nA VALUE may be 4700, 4.7k, 4.7 kΩ, 470m (milliohm), 470u (microohm), 1MEG, 1e3, .47,\n"
            "4.7R, 4k7 or R47; '-' reads one value per line from standard input. An SMD marking\n"
            "(472, 1002, 4R7, 01C) decodes too:\n"
            "      vellisk decode 4R7\n"
            "'vellisk COMMAND --help' tells more.\n"
            "Exit codes: 0 success, 1 a bad value, 2 a usage error.\n";
    std::vector<Row> options;
    // The empty help of help-all keeps it out of the list, though program_option in front.cpp
    // still accepts it.
    for (const OptionRow& option : program_options)
        if (!option.help.empty())
            options.push_back({option_name(option), std::string(option.help)});
    return text + sections(options, {{"COMMAND", command_names() + "."}});
}

std::string command_help(const CommandRow& command)
{
    std::string text = "Usage: vellisk " + std::string(command.name) + " [options]"
                       + (command.operands.empty() ? "" : " ") + std::string(command.operands) + "\n"
                       + std::string(command.summary) + "\n\nExample: " + std::string(command.example) + "\n";
    // Command rows do not carry --help themselves, so it is put first here.
    std::vector<Row> options{{option_name(help_option), std::string(help_option.help)}};
    for (const OptionRow& option : command.options) {
        std::string help(option.help);
        // Appended as a sentence of its own, so the help of a repeatable option has to end with a
        // full stop.
        if (option.repeatable)
            help += " May be given more than once.";
        options.push_back({option_name(option), help});
    }
    // A command with no operands (divider) has no Arguments section.
    std::vector<Row> arguments;
    if (!command.operands.empty())
        arguments.push_back({std::string(command.operands), std::string(command.operands_help)});
    return text + sections(options, arguments);
}

} // namespace vellisk::cli
