// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <algorithm>
#include <cstring>

#include "answers/json.h"
#include "cli/exit_codes.h"
#include "cli/line_reader.h"

namespace vellisk::cli {

namespace {

// Answers standard input line by line for a command. A command asks reads_lines whether its
// operands are "-" alone and, if so, gives run_batch a handler, which may cut its line up with
// words_of. Each outcome becomes one write_line call, while reasons and notes go to the error
// stream under the line's number. One refusal or note is enough to settle the exit code for the
// whole run.
bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

} // namespace

bool reads_lines(std::span<const std::string> operands) { return operands.size() == 1 && operands[0] == "-"; }

std::vector<std::string_view> words_of(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return words;
        // The last word has no separator after it, so the search gives npos and min cuts it to the
        // line's size: in "red gold" the second word runs from 4 to 8.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

std::string error_json(std::string_view input, std::string_view message)
{
    return answers::json::Object()
        .add("input", answers::json::string(input))
        .add("error", answers::json::string(message))
        .text();
}

int run_batch(const Streams& streams, bool json, const LineHandler& answer)
{
    int exit_code = exit_ok;
    LineReader reader(fileno(streams.in), max_line_length, [&] { flush_answers(streams); });
    LineReader::Line line;
    // The write check comes first, so a failed write ends the loop without waiting for another
    // line. Blank and cut lines are counted too.
    for (long number = 1; !write_failed(streams) && reader.next(line); ++number) {
        if (!line.cut && blank(line.text)) {
            write_line(streams, "");
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        const auto result = line.cut ? code::Outcome<LineAnswer>(code::BadValue{
                                           "the line is longer than " + std::to_string(max_line_length) + " characters"})
                                     : answer(line.text);
        if (const auto* done = std::get_if<LineAnswer>(&result)) {
            write_line(streams, done->text);
            if (done->note) {
                report(streams, where + *done->note);
                exit_code = exit_bad_value;
            }
            continue;
        }
        exit_code = exit_bad_value;
        const std::string& message = std::get<code::BadValue>(result).message;
        report(streams, where + message);
        // An answer line for every input line, so the output lines up with the input.
        write_line(streams, json ? error_json(line.text, message) : std::string());
    }
    // The loop also ends on a read error, and only this test tells that from the end of the input.
    if (reader.error() != 0) {
        report(streams, std::string("standard input: ") + std::strerror(reader.error()));
        return exit_bad_value;
    }
    return exit_code;
}

} // namespace vellisk::cli
