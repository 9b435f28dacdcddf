// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the words after `vellisk COMMAND`, for every command and every
// option, and as what it reads on standard input: an answer or a refusal,
// never a crash or a hang. The input's first line names the command (or, if
// it names none, its first byte picks one); each further line is one word,
// up to a NUL byte, after which comes standard input. A stock list on
// standard input that reads is sorted, each value once, above 0, with counts
// from 1 to 4.
//
// Every option and part count is reached: instead of narrowing them, a
// search whose work would pass a budget is skipped (within_budget).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_list.h"
#include "cli/help_text.h"
#include "cli/parts_options.h"
#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/stock_file.h"

namespace {

using namespace vellisk::cli;
using namespace vellisk::code;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The text as a file to read; an empty text as /dev/null, which fmemopen cannot open.
File file_of(std::string& text)
{
    if (text.empty())
        return {std::fopen("/dev/null", "rb"), std::fclose};
    return {fmemopen(text.data(), text.size(), "rb"), std::fclose};
}

void check_stock(std::string text)
{
    const File file = file_of(text);
    auto listed = read_stock(file.get());
    auto* read = std::get_if<std::vector<Part>>(&listed);
    if (!read)
        return;
    const auto bin = stock_bin(std::move(*read));
    const auto* parts = std::get_if<PartsBin>(&bin);
    if (!parts)
        return;
    for (std::size_t i = 0; i < parts->parts.size(); ++i) {
        const Part& part = parts->parts[i];
        // Counts are kept as written, up to max_part_count; a network uses at most max_network_parts.
        if (part.ohms.significand == 0 || (part.count && (*part.count < 1 || *part.count > max_part_count))
            || parts->available(i) < 1 || parts->available(i) > max_network_parts
            || (i > 0 && compare(parts->parts[i - 1].ohms, part.ohms) >= 0))
            __builtin_trap();
    }
}

int magnitude(Decimal value) { return digit_count(value.significand) - 1 + value.exponent; }

// Whether a search's work stays small enough for a fuzzer's pace. It grows
// with the square of the bin, faster with more parts, and, past two parts,
// with how many decades the bin spans: networks that double precision cannot
// tell apart are compared exactly. The bin is the one the command will use,
// with the command's own defaults; the other commands answer each input at
// once, and a batch is held to a few lines.
bool within_budget(const CommandRow& command, const Arguments& arguments, std::string input)
{
    const bool combine = command.name == "combine";
    if (!combine && command.name != "divider")
        return true;
    const File in = file_of(input);
    const auto chosen = chosen_parts(arguments, combine ? "1" : "1k", combine ? "10M" : "1M", in.get());
    const auto* parts = std::get_if<ChosenParts>(&chosen);
    if (!parts)
        return true;
    const auto& bin = parts->bin.parts;
    int count = 3;
    if (const auto wanted = arguments.value("parts"); combine && wanted && trimmed(*wanted).size() == 1)
        count = trimmed(*wanted)[0] - '0';
    // A batch runs a search for each line of its input.
    const auto from_input = arguments.given_as("-");
    const bool batch = std::ranges::any_of(from_input, [](const std::string& name) { return name != "stock"; })
                       || (arguments.operands.size() == 1 && arguments.operands[0] == "-");
    if (batch && std::count(input.begin(), input.end(), '\n') > 16)
        return false;
    const std::size_t n = bin.size();
    const int decades = magnitude(bin.back().ohms) - magnitude(bin.front().ohms);
    if (count <= 2)
        return n <= 1000;
    return decades <= 15 && n <= (count == 3 ? 200u : 60u);
}

void run_words(const CommandRow& command, std::vector<std::string> words, const std::string& input)
{
    // A stock file named by the input could be a terminal or a pipe that
    // never ends: every list is read from the input's standard input instead.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--stock" && i + 1 < words.size())
            words[i + 1] = "-";
        else if (words[i].starts_with("--stock="))
            words[i] = "--stock=-";
    }
    std::vector<OptionRow> options{help_option};
    options.insert(options.end(), command.options.begin(), command.options.end());
    const auto read = read_arguments(options, words);
    if (const auto* arguments = std::get_if<Arguments>(&read); arguments && !within_budget(command, *arguments, input))
        return;
    // As the program runs it: operands counted, --help, usage errors and all;
    // in ASCII for an input of odd length, as under a locale that is not UTF-8.
    words.insert(words.begin(), std::string(command.name));
    static std::FILE* const sink = std::fopen("/dev/null", "w");
    std::string copy = input;
    const File in = file_of(copy);
    run_command_line(words, Streams{in.get(), sink, sink, input.size() % 2 ? Charset::ascii : Charset::utf8});
}

// The workbench opens a window, which would take this process's place.
bool answers_in_the_terminal(const CommandRow& command) { return command.name != "workbench"; }

const CommandRow& command_named(std::string_view line)
{
    if (const CommandRow* command = find_command(line); command && answers_in_the_terminal(*command))
        return *command;
    std::vector<const CommandRow*> commands;
    for (const CommandRow* command : command_list)
        if (answers_in_the_terminal(*command))
            commands.push_back(command);
    const std::size_t pick = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
    return *commands[pick % commands.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = std::min(text.find('\0'), text.size());
    const std::string words_text = text.substr(0, nul);
    const std::string input = nul < text.size() ? text.substr(nul + 1) : std::string();
    check_stock(input);

    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= words_text.size() && lines.size() < 17;) {
        const std::size_t end = std::min(words_text.find('\n', at), words_text.size());
        lines.push_back(words_text.substr(at, end - at));
        at = end + 1;
    }
    const CommandRow& command = command_named(lines.front());
    run_words(command, std::vector<std::string>(lines.begin() + 1, lines.end()), input);
    return 0;
}
