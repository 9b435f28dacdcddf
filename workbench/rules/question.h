// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/rules/command_run.h"

// What a page asks, and what it makes of the answer.
namespace vellisk::workbench {

// The command a page's inputs make (the words after `vellisk`), or, while a
// needed input is still empty, no command and a word on what is missing.
struct Question {
    std::vector<std::string> arguments;
    std::string waiting; // set when arguments is empty
};

// Which field an option of the command is typed in.
struct OptionField {
    std::string_view option; // "--min"
    std::string_view field;  // names::find_min
};

// What a page shows of a command's output: the answer's rows, and a message
// either beside one field (a refusal that names its option, or the operand's
// field for one that names none) or under the answers (a note on an answer).
struct PageAnswer {
    std::vector<std::string> rows;
    std::string field; // empty: the message goes under the answers
    std::string message;
};

// Operands typed in a field of their own (a measured part's code beside its
// reading): a refusal that quotes one of them goes beside that field.
struct OperandWords {
    std::string_view field;
    std::vector<std::string> words;
};

PageAnswer page_answer(const CommandOutput& output, std::span<const OptionField> fields,
                       std::string_view operand_field, std::span<const OperandWords> operands = {});

// True when `vellisk COMMAND` takes --OPTION: a page offers a field only
// where its command has the option.
bool command_takes(std::string_view command, std::string_view option);

// The words of a list typed as "10k 4k7, 22k": split at spaces, tabs and commas.
std::vector<std::string> listed_words(std::string_view text);

} // namespace vellisk::workbench
