// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::code {
namespace {

std::string read_back(std::string_view text)
{
    const auto value = parse_value(text);
    if (const auto* bad = std::get_if<BadValue>(&value))
        return "bad: " + bad->message;
    return plain_text(std::get<Decimal>(value));
}

TEST(ParseValue, ReadsEveryNotationExactly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"4700", "4700"},       {"4700.0", "4700"},     {"4.7k", "4700"},      {"4.7 kΩ", "4700"},
        {"4.7kohm", "4700"},    {"4.7K", "4700"},       {"2.2M", "2200000"},   {"1G", "1000000000"},
        {"470m", "0.47"},       {"4k7", "4700"},        {"4K7", "4700"},       {"1M2", "1200000"},
        {"2G2", "2200000000"},  {"4R7", "4.7"},         {"R47", "0.47"},       {"0R47", "0.47"},
        {"47R", "47"},          {"4m7", "0.0047"},      {"1T", "1000000000000"},
        {"10 OHMS", "10"},      {"10Ohm", "10"},        {"4k7 Ω", "4700"},     {"1 M ohm", "1000000"},
        {"1mOhm", "0.001"},     {"1MOHM", "1000000"},   {"  22\r", "22"},      {"0", "0"},
        {"000.000", "0"},       {"0.1", "0.1"},         {"1\u2126", "1"},      {"9999999999999999999", "9999999999999999999"},
        {"0.0000000000000000000000000047", "0.0000000000000000000000000047"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(read_back(text), plain) << text;
}

TEST(ParseValue, RefusesAnythingElseNamingTheWord)
{
    for (const char* text : {"", " ", "-47", "+47", "4k7k", "4..7", "1e3x", "1e3", ".47", "47.", "4.7R", "4 k7",
                             "4,7k", "k", "R", "ohm", "4.7kΩΩ", "4.7g", "4.7 kk", "0x10", "4 7"}) {
        const auto value = parse_value(text);
        ASSERT_TRUE(std::holds_alternative<BadValue>(value)) << text;
        EXPECT_EQ(std::get<BadValue>(value).message,
                  "'" + std::string(text) + "' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47");
    }
}

TEST(ParseValue, RefusesWhatCannotBeHeldExactlyOrIsTooLong)
{
    const auto many_digits = parse_value("12345678901234567891");
    ASSERT_TRUE(std::holds_alternative<BadValue>(many_digits));
    EXPECT_EQ(std::get<BadValue>(many_digits).message, "'12345678901234567891' has more than 19 significant digits");

    EXPECT_TRUE(std::holds_alternative<BadValue>(parse_value(std::string(257, '1'))));
    EXPECT_EQ(read_back(std::string(255, '0') + "1"), "1");
}

TEST(ParsePercent, TakesAPlainNumberWithOrWithoutPercentSign)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"}, {"5%", "5"}, {"0.25 %", "0.25"}, {"10.0%", "10"},
        {"5k", "bad"}, {"-5%", "bad"}, {"%", "bad"}, {"", "bad"}, {"5.%", "bad"},
    };
    for (const auto& [text, expected] : cases) {
        const auto percent = parse_percent(text);
        EXPECT_EQ(std::holds_alternative<BadValue>(percent) ? "bad" : plain_text(std::get<Decimal>(percent)), expected)
            << text;
    }
}

TEST(OhmsText, PicksThePrefixThatLeavesOneToThreeIntegerDigits)
{
    const std::pair<Decimal, const char*> cases[] = {
        {{0, 0}, "0 Ω"},         {{47, -2}, "470 mΩ"},   {{1, -6}, "0.001 mΩ"},   {{1, 0}, "1 Ω"},
        {{999, 0}, "999 Ω"},     {{1, 3}, "1 kΩ"},       {{4465, 0}, "4.465 kΩ"},  {{123456789, 0}, "123.456789 MΩ"},
        {{999, 9}, "999 GΩ"},    {{5, 15}, "5000 TΩ"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ohms_text(value), text) << text;
}

} // namespace
} // namespace vellisk::code
