// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <string_view>

#include "cli/answer_text.h"
#include "cli/batch.h"
#include "cli/marking_answer.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::cli {

namespace {

// The options read once, before any input.
struct Settings {
    Command command;
    bool json;
    // Unset means that no tolerance was asked for, which is not the same as a tolerance of zero.
    std::optional<Decimal> tolerance;
    ESeries series = ESeries::E24;
};

// Turns the option texts into values and stops at the first bad one, the tolerance being judged
// before the series. A bad option is thus reported once, not again for every line of a batch.
Outcome<Settings> settings_for(const Request& request)
{
    // The series is left out of the braces so that it keeps its initial E24 until --series
    // replaces it.
    Settings settings{request.command, request.json, std::nullopt};
    if (request.tolerance) {
        // Looked at before parsing, so that "-5%" is told that the sign is the trouble. Trimming
        // first lets " -5%" get the same message.
        if (trimmed(*request.tolerance).starts_with('-'))
            return BadValue{"--tolerance: the tolerance must be positive, such as 5%"};
        const auto percent = parse_percent(*request.tolerance);
        if (const auto* bad = std::get_if<BadValue>(&percent))
            return BadValue{"--tolerance: " + bad->message};
        settings.tolerance = std::get<Decimal>(percent);
    }
    if (request.series) {
        const auto series = series_named(*request.series);
        if (!series)
            return BadValue{quoted(*request.series) + " is not a series: expected E3, E6, E12, E24, E48, E96 or E192"};
        settings.series = *series;
    }
    return settings;
}

std::vector<std::string_view> words_of(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return words;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// Passes a refusal through untouched and calls show only on a real result, so the library's
// different result types all end up as a line of text or a reason.
template <class T, class Show>
Outcome<std::string> shown(const Outcome<T>& outcome, Show show)
{
    if (const auto* bad = std::get_if<BadValue>(&outcome))
        return *bad;
    return show(std::get<T>(outcome));
}

// One answer line, or why there is none.
Outcome<std::string> answer(const Settings& settings, const std::vector<std::string_view>& words)
{
    if (settings.command == Command::decode) {
        // One word that is not a colour is a marking; colours read as bands, from both ends.
        if (words.size() == 1 && !colour_named(words[0]))
            return shown(read_marking(words[0]), [&](const std::vector<MarkingReading>& readings) {
                return settings.json ? marking_json(words[0], readings) : marking_text(readings);
            });
        // A single colour name comes here as well, not only several words, and decode_both_ends
        // judges whether the bands given make a code.
        return shown(decode_both_ends(words),
                     [&](const BothEnds& both) { return settings.json ? both_ends_json(both) : both_ends_text(both); });
    }

    // The row already limits how many operands encode and nearest take, and batch_answer passes
    // one word for them; parse_value below relies on there being exactly one.
    if (words.size() != 1)
        return BadValue{std::to_string(words.size()) + " values given: expected one, such as 4.7k"};
    const auto value = parse_value(words[0]);
    if (const auto* bad = std::get_if<BadValue>(&value))
        return *bad;
    const Decimal ohms = std::get<Decimal>(value);
    if (settings.command == Command::encode)
        return shown(encode(ohms, settings.tolerance),
                     [&](const Encoded& e) { return settings.json ? encoded_json(e) : encoded_text(e); });
    // Whatever is neither decode nor encode ends here, so a new Command needs a branch of its own
    // above.
    return shown(nearest(settings.series, ohms), [&](const Nearest& n) {
        return settings.json ? nearest_json(settings.series, n) : nearest_text(settings.series, n);
    });
}

// A batch line: the bands to decode, or the one value.
Outcome<LineAnswer> batch_answer(const Settings& settings, std::string_view line)
{
    // Only decode splits the line. For the others the whole line is one word, so "4.7 k" reaches
    // parse_value in one piece instead of being refused as two values.
    const auto result = answer(settings, settings.command == Command::decode ? words_of(line)
                                                                             : std::vector<std::string_view>{line});
    if (const auto* bad = std::get_if<BadValue>(&result))
        return *bad;
    // With no note, an answered line leaves the exit code of run_batch as it was.
    return LineAnswer{std::get<std::string>(result), std::nullopt};
}

} // namespace

// Settles the options first, so a bad one is refused before any input is read, then answers either
// a batch or the single request.
int run(const Request& request, const Streams& streams)
{
    const auto settings = settings_for(request);
    if (const auto* bad = std::get_if<BadValue>(&settings)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    // "-" means standard input only when it is the sole word; beside others it is answered like
    // any word.
    if (request.words.size() == 1 && request.words[0] == "-")
        return run_batch(streams, request.json, [&](std::string_view line) {
            return batch_answer(std::get<Settings>(settings), line);
        });

    const std::vector<std::string_view> words(request.words.begin(), request.words.end());
    const auto result = answer(std::get<Settings>(settings), words);
    // Outside a batch a refusal goes to the error stream alone, even with --json: there are no
    // input lines for the output to keep in step with.
    if (const auto* bad = std::get_if<BadValue>(&result)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    write_line(streams, std::get<std::string>(result));
    return exit_ok;
}

} // namespace vellisk::cli
