// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include <algorithm>

#include "cli/commands.h"

namespace vellisk::cli {

namespace {

// The three commands share the batch loop and answers of commands.cpp.
int run_request(Command command, const Arguments& arguments, const Streams& streams)
{
    Request request{command, arguments.operands, arguments.has("json"), arguments.value("tolerance"),
                    arguments.value("series")};
    return run(request, streams);
}

int run_decode(const Arguments& arguments, const Streams& streams)
{
    return run_request(Command::decode, arguments, streams);
}

int run_encode(const Arguments& arguments, const Streams& streams)
{
    return run_request(Command::encode, arguments, streams);
}

int run_nearest(const Arguments& arguments, const Streams& streams)
{
    return run_request(Command::nearest, arguments, streams);
}

constexpr OptionSpec decode_options[] = {json_option};
constexpr OptionSpec encode_options[] = {
    json_option,
    {"tolerance", "P%", "Adds the tolerance band, e.g. 5%."},
};
constexpr OptionSpec nearest_options[] = {
    json_option,
    {"series", "SERIES", "E3, E6, E12, E24 (default), E48, E96 or E192."},
};

constexpr CommandSpec commands[] = {
    {.name = "decode",
     .summary = "Colour bands to value, tolerance and range.",
     .operands = "BAND...",
     .operands_help = "3 to 6 colour names, or - to read one code per line.",
     .wanted = "colour bands",
     .min_operands = 1,
     .max_operands = unlimited_operands,
     .example = "vellisk decode yellow violet red gold",
     .options = decode_options,
     .run = run_decode},
    {.name = "encode",
     .summary = "A value to its 4-band and 5-band colour codes.",
     .operands = "VALUE",
     .operands_help = "A resistance, or - to read one per line.",
     .wanted = "one value",
     .example = "vellisk encode 4k7 --tolerance 5%",
     .options = encode_options,
     .run = run_encode},
    {.name = "nearest",
     .summary = "The standard values just below and above a value.",
     .operands = "VALUE",
     .operands_help = "A resistance, or - to read one per line.",
     .wanted = "one value",
     .example = "vellisk nearest 4.5k --series E96",
     .options = nearest_options,
     .run = run_nearest},
};

} // namespace

std::span<const CommandSpec> command_table() { return commands; }

const CommandSpec* find_command(std::string_view name)
{
    const auto found = std::find_if(std::begin(commands), std::end(commands),
                                    [&](const CommandSpec& c) { return c.name == name; });
    return found == std::end(commands) ? nullptr : &*found;
}

} // namespace vellisk::cli
