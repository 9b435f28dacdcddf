// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace vellisk::code {

// Why an input was refused, in words for the user: it names the bad word and
// says what was expected.
struct BadValue {
    std::string message;
};

// The rules answer with a value or a refusal, never an exception, so a batch
// goes on past a bad line.
template <class T>
using Outcome = std::variant<T, BadValue>;

// 'word' quoted for a message, and a word longer than 64 bytes cut there and
// followed by "...". What would not show, or would steer the terminal, is
// shown escaped as C and Python write it, so that the user sees what is
// wrong with the word: control characters ("\t", "\x1B"), spaces other
// than U+0020, joiners, direction marks and the byte-order mark ("\u00A0",
// "\uFEFF"), and bytes that are not UTF-8 ("\xFF").
std::string quoted(std::string_view word);

// The text shown as quoted() shows a word, cut after about max_bytes and
// then followed by "...".
std::string printable(std::string_view text, std::size_t max_bytes = std::string_view::npos);

} // namespace vellisk::code
