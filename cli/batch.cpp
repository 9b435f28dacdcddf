// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <cstring>

#include "cli/answer_text.h"
#include "cli/line_reader.h"

namespace vellisk::cli {

namespace {

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

} // namespace

int run_batch(const Streams& streams, bool json, const LineHandler& answer)
{
    int code = exit_ok;
    LineReader reader(fileno(streams.in), max_line_length, [&] { std::fflush(streams.out); });
    LineReader::Line line;
    for (long number = 1; !write_failed(streams) && reader.next(line); ++number) {
        if (!line.cut && blank(line.text)) {
            write_line(streams, "");
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        const auto result = line.cut
            ? Outcome<LineAnswer>(BadValue{"the line is longer than " + std::to_string(max_line_length) + " characters"})
            : answer(line.text);
        if (const auto* done = std::get_if<LineAnswer>(&result)) {
            write_line(streams, done->text);
            if (done->note) {
                report(streams, where + *done->note);
                code = exit_bad_value;
            }
            continue;
        }
        code = exit_bad_value;
        const std::string& message = std::get<BadValue>(result).message;
        report(streams, where + message);
        // An answer line for every input line, so the output lines up with the input.
        write_line(streams, json ? error_json(line.text, message) : std::string());
    }
    if (reader.error() != 0) {
        report(streams, std::string("standard input: ") + std::strerror(reader.error()));
        return exit_bad_value;
    }
    return code;
}

} // namespace vellisk::cli
