// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/argument_reader.h"
#include "cli/command_list.h"
#include "cli/command_word.h"
#include "cli/help_text.h"

namespace vellisk::cli {
namespace {

// Checks how a command's words are split into operands and options, how the command word is found
// among them, and how the help text follows the command table. The splitting tests share these
// rows, which hold plain flags, options with one value, a repeatable one and two with short
// letters; read_arguments turns words into either Arguments or a UsageError. The later tests do
// without these rows: command_place is given the words alone, and the last two tests walk
// command_list, the commands' own table.
constexpr OptionRow options[] = {
    {"json", "", "One JSON object per answer."},
    {"series", "SERIES", "A series."},
    {"exclude", "VALUE", "Leaves a value out.", true},
    {"help", "", "Help.", false, 'h'},
    {"parts", "N", "How many.", false, 'n'},
};

using Words = std::vector<std::string>;

// A refusal is recorded as a failure but does not stop the test: the caller gets empty Arguments
// and its own checks still run.
Arguments read_ok(const Words& words)
{
    auto read = read_arguments(options, words);
    if (const auto* error = std::get_if<UsageError>(&read))
        ADD_FAILURE() << (words.empty() ? "" : words[0]) << ": " << error->message;
    return std::get_if<Arguments>(&read) ? std::get<Arguments>(read) : Arguments{};
}

TEST(ArgumentReader, OptionsMayStandAnywhereInEveryForm)
{
    // A lone "-" is an operand, while "-5" right after --exclude is its value despite the dash.
    const Arguments a = read_ok({"1k", "--series", "E12", "--json", "-", "--exclude=4k7", "--exclude", "-5"});
    EXPECT_EQ(a.operands, (Words{"1k", "-"}));
    EXPECT_TRUE(a.has("json"));
    EXPECT_EQ(a.value("series"), "E12");
    EXPECT_EQ(a.values("exclude"), (Words{"4k7", "-5"}));
    EXPECT_FALSE(a.has("parts"));
    EXPECT_TRUE(a.values("parts").empty());

    // Short flags share a word; the last may take the rest of it or the next word as its value.
    // A flag may come twice, harmlessly.
    const Arguments b = read_ok({"-hn3", "--series=E6", "--json", "-h", "--json"});
    EXPECT_TRUE(b.has("help"));
    // In -hn3, h takes no value, so n follows it and takes the rest of the word, 3, stored under
    // the long name.
    EXPECT_EQ(b.value("parts"), "3");
    EXPECT_EQ(b.value("series"), "E6");
    EXPECT_EQ(read_ok({"-n", "4"}).value("parts"), "4");

    // Negative numbers and what follows "--" are operands.
    const Arguments c = read_ok({"-47", "-.5", "--", "--json", "-h"});
    EXPECT_EQ(c.operands, (Words{"-47", "-.5", "--json", "-h"}));
    EXPECT_FALSE(c.has("json"));
}

TEST(ArgumentReader, MistakesAreUsageErrorsNamingTheOption)
{
    // Unknown names are gathered into one message, so the known --json between two unknown ones is
    // left out. A missing value quotes the flag as typed, -n, but a repeat is counted by the long
    // name, so -n3 and --parts 4 clash.
    const std::pair<Words, std::string> cases[] = {
        {{"--frob", "1k"}, "Unknown option 'frob'."},
        {{"-jk"}, "Unknown options: j, k."},
        {{"--frob", "--json", "-x"}, "Unknown options: frob, x."},
        {{"1k", "--series"}, "Missing value after '--series'."},
        {{"-n"}, "Missing value after '-n'."},
        {{"--json=yes"}, "Unexpected value after '--json'."},
        // One value each: a second would otherwise win in silence.
        {{"--series", "E6", "1k", "--series=E96"}, "--series is given twice: it takes one value"},
        {{"-n3", "--parts", "4"}, "--parts is given twice: it takes one value"},
        {{"--parts=2", "-hn", "2"}, "--parts is given twice: it takes one value"},
    };
    for (const auto& [words, message] : cases) {
        auto read = read_arguments(options, words);
        // Has to stop the test here, since std::get throws on the other alternative.
        ASSERT_TRUE(std::holds_alternative<UsageError>(read)) << words[0];
        EXPECT_EQ(std::get<UsageError>(read).message, message);
    }
}

TEST(CommandPlace, OptionsAndTheirValuesBeforeTheCommandWordAreSkipped)
{
    struct Case {
        std::vector<std::string> words;
        std::size_t at; // words.size() for no command
        const char* window_option;
    };
    // In "--in -5 --out decode divider", words 1 and 3 are values, so the first decode is passed
    // over and the command is word 4. A negative number is no option, so -47 is itself the command
    // word.
    const Case cases[] = {
        {{"--json", "decode", "red"}, 1, nullptr},
        {{"--series", "E12", "nearest", "4k"}, 2, nullptr},
        {{"--series=E12", "nearest"}, 1, nullptr},
        {{"--in", "-5", "--out", "decode", "divider"}, 4, nullptr}, // a value is a value whatever it looks like
        {{"--stock", "-", "combine", "-"}, 2, nullptr},
        {{"--frob", "decode"}, 1, nullptr},                         // the command then refuses --frob
        {{"-47", "decode"}, 0, nullptr},
        {{"--json", "--", "decode"}, 2, nullptr},
        {{"-platform", "offscreen", "-reverse"}, 3, "-platform"},
        {{"--style=fusion", "-geometry", "10x10", "decode"}, 3, "--style=fusion"},
        {{"-reverse", "bogus"}, 1, "-reverse"},
        {{"--json"}, 1, nullptr},
    };
    for (const auto& [words, at, window] : cases) {
        const CommandPlace place = command_place(words);
        EXPECT_EQ(place.at, at) << words[0];
        EXPECT_EQ(place.window_option.value_or(""), window ? window : "") << words[0];
    }
}

// One name, one meaning: the command word is found before the command is
// known, so an option's name must take a value in every command or in none.
TEST(CommandPlace, AnOptionTakesAValueInEveryCommandOrInNone)
{
    // Options are compared only where they share a name, and only on whether they take a value:
    // what that value is called may differ.
    for (const CommandRow* a : command_list)
        for (const CommandRow* b : command_list)
            for (const OptionRow& x : a->options)
                for (const OptionRow& y : b->options)
                    if (x.name == y.name) {
                        EXPECT_EQ(x.value_name.empty(), y.value_name.empty()) << x.name;
                    }
}

TEST(HelpText, ListsEveryCommandAndOptionFromTheTable)
{
    const std::string overview = overview_help();
    // The expected text comes from each command's own row, so a new row is checked without a
    // change here.
    for (const CommandRow* command : command_list) {
        EXPECT_NE(overview.find(command->example), std::string::npos) << command->name;
        const std::string help = command_help(*command);
        EXPECT_NE(help.find("Usage: vellisk " + std::string(command->name) + " [options]"), std::string::npos);
        for (const OptionRow& option : command->options)
            EXPECT_NE(help.find("--" + std::string(option.name)), std::string::npos) << option.name;
    }
    EXPECT_EQ(overview.find("help-all"), std::string::npos);
}

} // namespace
} // namespace vellisk::cli
