// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/argument_reader.h"
#include "cli/command_list.h"
#include "cli/help_text.h"

namespace vellisk::cli {
namespace {

constexpr OptionRow options[] = {
    {"json", "", "One JSON object per answer."},
    {"series", "SERIES", "A series."},
    {"exclude", "VALUE", "Leaves a value out.", true},
    {"help", "", "Help.", false, 'h'},
    {"parts", "N", "How many.", false, 'n'},
};

using Words = std::vector<std::string>;

Arguments read_ok(const Words& words)
{
    auto read = read_arguments(options, words);
    if (const auto* error = std::get_if<UsageError>(&read))
        ADD_FAILURE() << (words.empty() ? "" : words[0]) << ": " << error->message;
    return std::get_if<Arguments>(&read) ? std::get<Arguments>(read) : Arguments{};
}

TEST(ArgumentReader, OptionsMayStandAnywhereInEveryForm)
{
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
        ASSERT_TRUE(std::holds_alternative<UsageError>(read)) << words[0];
        EXPECT_EQ(std::get<UsageError>(read).message, message);
    }
}

TEST(HelpText, ListsEveryCommandAndOptionFromTheTable)
{
    const std::string overview = overview_help();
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
