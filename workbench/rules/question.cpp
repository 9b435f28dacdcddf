// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/question.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "cli/command_list.h"

namespace vellisk::workbench {

namespace {

// The first option the message names, as "--name", or nothing.
std::string_view first_option(std::string_view message)
{
    for (std::size_t at = message.find("--"); at != std::string_view::npos; at = message.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < message.size() && (std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '-'))
            ++end;
        if (end > at + 2)
            return message.substr(at, end - at);
    }
    return {};
}

// "--min: '1x' is not..." reads beside the field as "'1x' is not...".
std::string without_option(std::string_view message, std::string_view option)
{
    if (!option.empty() && message.starts_with(option) && message.substr(option.size()).starts_with(": "))
        message.remove_prefix(option.size() + 2);
    return std::string(message);
}

} // namespace

PageAnswer page_answer(const CommandOutput& output, std::span<const OptionField> fields,
                       std::string_view operand_field, std::span<const OperandWords> operands)
{
    PageAnswer answer{output.lines, {}, output.note};
    // An answer with a note (out of reach, say) keeps its rows and shows the
    // note under them; a refusal has no rows and its message goes to its field.
    if (output.exit_code == 0 || !output.lines.empty())
        return answer;
    const std::string_view option = first_option(output.note);
    const auto named = std::find_if(fields.begin(), fields.end(),
                                    [&](const OptionField& field) { return field.option == option; });
    if (named != fields.end()) {
        answer.field = named->field;
        answer.message = without_option(output.note, option);
    } else if (option.empty()) {
        answer.field = operand_field;
        for (const OperandWords& typed : operands)
            for (const std::string& word : typed.words)
                if (output.note.find("'" + word + "'") != std::string::npos)
                    answer.field = typed.field;
    }
    return answer;
}

bool command_takes(std::string_view command, std::string_view option)
{
    const cli::CommandRow* row = cli::find_command(command);
    return row && std::any_of(row->options.begin(), row->options.end(),
                              [&](const cli::OptionRow& one) { return one.name == option; });
}

std::vector<std::string> listed_words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r') {
            if (!word.empty())
                words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

} // namespace vellisk::workbench
