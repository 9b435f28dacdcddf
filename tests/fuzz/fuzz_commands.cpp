// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a stock list and as the words after `vellisk combine` or
// `vellisk divider`: a refusal or an answer, never a crash or a hang. A stock
// that reads is sorted, each value once, above 0, with counts from 1 to 4.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "resistor_code/search/stock_file.h"

namespace {

using namespace vellisk::cli;
using namespace vellisk::code;

void check_stock(std::string text)
{
    if (text.empty())
        return;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fmemopen(text.data(), text.size(), "rb"), std::fclose);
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
        if (part.ohms.significand == 0 || (part.count && (*part.count < 1 || *part.count > max_network_parts))
            || (i > 0 && compare(parts->parts[i - 1].ohms, part.ohms) >= 0))
            __builtin_trap();
    }
}

void run_words(const char* name, const std::vector<std::string>& words, const Streams& streams)
{
    const CommandRow* command = find_command(name);
    std::vector<OptionRow> options(command->options.begin(), command->options.end());
    auto read = read_arguments(options, words);
    auto* arguments = std::get_if<Arguments>(&read);
    // A stock file named by the input could be a terminal or a pipe that never ends.
    // The operands are counted before a command runs, as the program does.
    if (!arguments || arguments->has("stock") || arguments->operands.size() < command->min_operands
        || arguments->operands.size() > command->max_operands)
        return;
    // Small bins and few parts keep each run short; the options are read all the same.
    const auto parts = arguments->value("parts");
    if (parts && (*parts == "3" || *parts == "4"))
        arguments->add("parts", "2");
    if (!parts)
        arguments->add("parts", "2");
    arguments->add("max", "100");
    command->run(*arguments, streams);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    check_stock(text);

    std::vector<std::string> words;
    for (std::size_t at = 0; at <= text.size() && words.size() < 16;) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    static std::FILE* const nothing = std::fopen("/dev/null", "r");
    static std::FILE* const sink = std::fopen("/dev/null", "w");
    const Streams streams{nothing, sink, sink};
    for (const char* command : {"combine", "divider"})
        run_words(command, words, streams);
    return 0;
}
