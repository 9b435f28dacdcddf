// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_answer.h"

#include "cli/exit_codes.h"

namespace vellisk::cli {

// Writes one answer, or the reason for its refusal, and turns the outcome into an exit code. A
// note is reported after the text, so exit_bad_value can come with a written answer.
int answer_once(const Streams& streams, const code::Outcome<LineAnswer>& answer)
{
    if (const auto* bad = std::get_if<code::BadValue>(&answer)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    const LineAnswer& done = std::get<LineAnswer>(answer);
    write_line(streams, done.text);
    if (done.note) {
        report(streams, *done.note);
        return exit_bad_value;
    }
    return exit_ok;
}

} // namespace vellisk::cli
