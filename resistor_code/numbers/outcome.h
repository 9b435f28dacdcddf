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

// 'word' quoted for a message: control characters and bytes that are not
// UTF-8 shown as '?', so that a message cannot move the terminal's cursor,
// and a word longer than 64 bytes cut there and followed by "...".
std::string quoted(std::string_view word);

// The text with control characters and bytes that are not UTF-8 shown as
// '?', cut after max_bytes and then followed by "...".
std::string printable(std::string_view text, std::size_t max_bytes = std::string_view::npos);

} // namespace vellisk::code
