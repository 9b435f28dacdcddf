// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "cli/output.h"
#include "resistor_code/numbers/outcome.h"

// A command's answer to one input, as it is written: the same for the
// operands and for each line of a batch.
namespace vellisk::cli {

// The answer's text (lines joined by "\n", or one JSON object), and what to
// say about it on the error stream when it is only the nearest one.
struct LineAnswer {
    std::string text;
    std::optional<std::string> note;
};

// The answer `show` writes from a result of the core, or the core's refusal.
template <class T, class Show>
code::Outcome<LineAnswer> answered(const code::Outcome<T>& result, Show show)
{
    if (const auto* bad = std::get_if<code::BadValue>(&result))
        return *bad;
    return LineAnswer{show(std::get<T>(result)), std::nullopt};
}

// Writes the answer to the operands; its note, or the reason there is none,
// goes to the error stream. Returns exit_ok, or exit_bad_value for a note or
// a refusal.
int answer_once(const Streams& streams, const code::Outcome<LineAnswer>& answer);

} // namespace vellisk::cli
