// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include <algorithm>

#include "cli/commands.h"
#include "cli/search_commands.h"

namespace vellisk::cli {

namespace {

// The three commands share the batch loop and answers of commands.cpp.
int run_request(Command command, const Arguments& arguments, const Streams& streams)
{
    // Option values go on as the text that was typed, and run() parses them. No command has both
    // --tolerance and --series in its table, so at least one of the two is left unset.
    Request request{command, arguments.operands, arguments.has("json"), arguments.value("tolerance"),
                    arguments.value("series")};
    return run(request, streams);
}

// A row holds a plain function pointer, which can't carry a Command along, so each command that
// shares run_request needs a small function of its own.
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

// Gathers the options that combine and divider have in common. The braces fill PartsOptions by
// position, so the order here must follow its fields. exclude is read with values() because it may
// be repeated; the others count once.
PartsOptions parts_options(const Arguments& arguments)
{
    return {arguments.value("series"), arguments.value("min"), arguments.value("max"), arguments.value("stock"),
            arguments.value("tolerance"), arguments.values("exclude")};
}

int run_combine_command(const Arguments& arguments, const Streams& streams)
{
    return run_combine({arguments.operands, arguments.has("json"), arguments.value("parts"), parts_options(arguments)},
                       streams);
}

// The row allows no operands, so none are passed on. The ratio and the three voltages go over just
// as given, and choosing between them is left to run_divider.
int run_divider_command(const Arguments& arguments, const Streams& streams)
{
    return run_divider({arguments.has("json"), arguments.value("ratio"), arguments.value("in"), arguments.value("out"),
                        arguments.value("ref"), parts_options(arguments)},
                       streams);
}

constexpr OptionRow decode_options[] = {json_option};
// A value name that isn't empty is what marks an option as taking a value; json_option leaves it
// empty and so is a flag.
constexpr OptionRow encode_options[] = {
    json_option,
    {"tolerance", "P%", "Adds the tolerance band, e.g. 5%."},
};
// The default named in the help is only text. The one that applies is the initial series in
// Settings in commands.cpp, and the two must be changed together.
constexpr OptionRow nearest_options[] = {
    json_option,
    {"series", "SERIES", "E3, E6, E12, E24 (default), E48, E96 or E192."},
};

// The closing true on exclude makes it repeatable: "--exclude 10k --exclude 22k" keeps both
// values, while a second --min is a usage error.
constexpr OptionRow combine_options[] = {
    json_option,
    {"parts", "N", "Networks of 1 up to N parts, 1 to 4 (default 3)."},
    {"series", "SERIES", "Parts from E3, E6, E12, E24 (default), E48, E96 or E192."},
    {"min", "VALUE", "The smallest part (default 1 Ω)."},
    {"max", "VALUE", "The largest part (default 10 MΩ)."},
    {"exclude", "VALUE", "Leaves a value out.", true},
    {"stock", "FILE", "Parts from a list, one value a line, a count if limited (10k x2)."},
    {"tolerance", "P%", "Each part's tolerance for the range (default the series', 5% for a stock)."},
};
// --out plays two parts: with --in it is divided by the input, so 5 V in and 3.3 V out ask for
// 0.66; with --ref it is the divisor, so 0.8 V and 3.3 V ask for about 0.242. The default range of
// parts is narrower than the one combine states.
constexpr OptionRow divider_options[] = {
    json_option,
    {"ratio", "R", "The ratio R2/(R1+R2) wanted, above 0 and below 1."},
    {"in", "V", "The input voltage; with --out, the ratio is out/in."},
    {"out", "V", "The output voltage wanted."},
    {"ref", "V", "A regulator's feedback reference; with --out, the ratio is ref/out."},
    {"series", "SERIES", "Parts from E3, E6, E12, E24 (default), E48, E96 or E192."},
    {"min", "VALUE", "The smallest part (default 1 kΩ)."},
    {"max", "VALUE", "The largest part (default 1 MΩ)."},
    {"exclude", "VALUE", "Leaves a value out.", true},
    {"stock", "FILE", "Parts from a list, one value a line, a count if limited (10k x2)."},
    {"tolerance", "P%", "Each part's tolerance for the range (default the series', 5% for a stock)."},
};

// Designated initialisers must keep the order of CommandRow's fields. Rows that leave out the
// operand limits get the defaults of CommandRow, which is why divider has to set both to 0 and
// decode lifts its upper one.
constexpr CommandRow commands[] = {
    {.name = "decode",
     .summary = "Colour bands, or an SMD marking, to value, tolerance and range.",
     .operands = "BAND...",
     .operands_help = "3 to 6 colour names (also read from the other end), or one SMD marking such as 472, "
                      "1002, 4R7 or 01C, or - to read one code per line.",
     .wanted = "colour bands",
     .min_operands = 1,
     .max_operands = unlimited_operands,
     .example = "vellisk decode yellow violet red gold",
     .options = decode_options,
     .run = run_decode},
    {.name = "encode",
     .summary = "A value to its 4-band and 5-band colour codes and SMD markings.",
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
    {.name = "combine",
     .summary = "The series-parallel network of 1, 2, 3... parts nearest a value.",
     .operands = "TARGET",
     .operands_help = "The resistance wanted, or - to read one per line.",
     .wanted = "one target value",
     .example = "vellisk combine 1234 --parts 4 --series E12",
     .options = combine_options,
     .run = run_combine_command},
    {.name = "divider",
     .summary = "The resistor pair (and trio) whose divider ratio is nearest a wanted one.",
     .operands = "",
     .operands_help = "",
     .wanted = "no values",
     .min_operands = 0,
     .max_operands = 0,
     .example = "vellisk divider --ref 0.8 --out 3.3 --series E96",
     .options = divider_options,
     .run = run_divider_command},
};

} // namespace

// The rows have static storage, so the span and the pointers from find_command stay valid for the
// whole run.
std::span<const CommandRow> command_table() { return commands; }

// The match is exact, case included: "Decode" gives null.
const CommandRow* find_command(std::string_view name)
{
    const auto found = std::find_if(std::begin(commands), std::end(commands),
                                    [&](const CommandRow& c) { return c.name == name; });
    return found == std::end(commands) ? nullptr : &*found;
}

} // namespace vellisk::cli
