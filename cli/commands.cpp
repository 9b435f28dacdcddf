// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <cstring>
#include <string_view>

#include "cli/answer_text.h"
#include "cli/line_reader.h"
#include "resistor_code/value_text.h"

namespace vellisk::cli {

namespace {

// The options read once, before any input.
struct Settings {
    Command command;
    bool json;
    std::optional<Decimal> tolerance;
    ESeries series = ESeries::E24;
};

Outcome<Settings> settings_for(const Request& request)
{
    Settings settings{request.command, request.json, std::nullopt};
    if (request.tolerance) {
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
    if (settings.command == Command::decode)
        return shown(decode(words), [&](const Decoded& d) { return settings.json ? decoded_json(d) : decoded_text(d); });

    if (words.size() != 1)
        return BadValue{std::to_string(words.size()) + " values given: expected one, such as 4.7k"};
    const auto value = parse_value(words[0]);
    if (const auto* bad = std::get_if<BadValue>(&value))
        return *bad;
    const Decimal ohms = std::get<Decimal>(value);
    if (settings.command == Command::encode)
        return shown(encode(ohms, settings.tolerance),
                     [&](const Encoded& e) { return settings.json ? encoded_json(e) : encoded_text(e); });
    return shown(nearest(settings.series, ohms), [&](const Nearest& n) {
        return settings.json ? nearest_json(settings.series, n) : nearest_text(settings.series, n);
    });
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

int run_batch(const Settings& settings, const Streams& streams)
{
    int code = exit_ok;
    LineReader reader(fileno(streams.in), max_line_length, [&] { std::fflush(streams.out); });
    LineReader::Line line;
    for (long number = 1; !write_failed(streams) && reader.next(line); ++number) {
        if (!line.cut && blank(line.text)) {
            write_line(streams, "");
            continue;
        }
        Outcome<std::string> result = line.cut
            ? BadValue{"the line is longer than " + std::to_string(max_line_length) + " characters"}
            : answer(settings, settings.command == Command::decode ? words_of(line.text)
                                                                    : std::vector<std::string_view>{line.text});
        if (const auto* text = std::get_if<std::string>(&result)) {
            write_line(streams, *text);
            continue;
        }
        code = exit_bad_value;
        const std::string& message = std::get<BadValue>(result).message;
        report(streams, "line " + std::to_string(number) + ": " + message);
        // An answer line for every input line, so the output lines up with the input.
        write_line(streams, settings.json ? error_json(line.text, message) : std::string());
    }
    if (reader.error() != 0) {
        report(streams, std::string("standard input: ") + std::strerror(reader.error()));
        return exit_bad_value;
    }
    return code;
}

} // namespace

int run(const Request& request, const Streams& streams)
{
    const auto settings = settings_for(request);
    if (const auto* bad = std::get_if<BadValue>(&settings)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    if (request.words.size() == 1 && request.words[0] == "-")
        return run_batch(std::get<Settings>(settings), streams);

    const std::vector<std::string_view> words(request.words.begin(), request.words.end());
    const auto result = answer(std::get<Settings>(settings), words);
    if (const auto* bad = std::get_if<BadValue>(&result)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    write_line(streams, std::get<std::string>(result));
    return exit_ok;
}

} // namespace vellisk::cli
