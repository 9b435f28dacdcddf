// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "resistor_code/numbers/decimal.h"
#include "resistor_code/numbers/value_text.h"

namespace vellisk::code {
namespace {

// Pins down how text is read as resistances, voltages, currents, ratios and percentages, and which
// prefix a resistance gets when written out. The parsers return a variant of Decimal or BadValue,
// so a test asks which one it holds before taking it out. Accepted values are compared through
// plain_text, as exact decimal text and not as floating point. Several tests also compare the
// whole refusal message, so a change of wording in the parsers has to be made here too.
std::string read_back(std::string_view text)
{
    const auto value = parse_value(text);
    // A refusal becomes text as well, so an unexpected one shows its message in the failed
    // comparison instead of throwing from std::get.
    if (const auto* bad = std::get_if<BadValue>(&value))
        return "bad: " + bad->message;
    return plain_text(std::get<Decimal>(value));
}

TEST(ParseValue, ReadsEveryNotationExactly)
{
    // Case separates milli from mega: 1mOhm is 0.001 and 1MOHM is 1000000, while k and K mean the
    // same. A letter between digits takes the place of the decimal point, so 4k7 is 4.7 x 1000. An
    // exponent and a prefix multiply: 1e3k is 10^3 x 10^3 = 1000000.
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
        // E notation, SPICE's MEG, micro, a leading point or plus, R as the unit.
        {"1e3", "1000"},        {"4.7E3", "4700"},      {"52e6", "52000000"},  {"2.2e-3", "0.0022"},
        {"1.5e+2 Ω", "150"},    {"1e3k", "1000000"},    {"1e0", "1"},          {"47e-1R", "4.7"},
        {"1MEG", "1000000"},    {"1meg", "1000000"},    {"2.2Meg ohm", "2200000"}, {"4meg7", "4700000"},
        {"470u", "0.00047"},    {"470U", "0.00047"},    {"100 µΩ", "0.0001"},  {"100μ", "0.0001"},
        {"4u7", "0.0000047"},   {"4.7R", "4.7"},        {"100 R", "100"},      {"4.7 r", "4.7"},
        {".47", "0.47"},        {"+47", "47"},          {"+.5k", "500"},       {"+4k7", "4700"},
        {"1e-28", "0.0000000000000000000000000001"},    {"9.999999999999999999e30", "9999999999999999999000000000000"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(read_back(text), plain) << text;
}

TEST(ParseQuantity, VoltagesCurrentsAndRatiosTakeTheSameNumbersWithTheirOwnUnit)
{
    struct Case {
        const char* text;
        Quantity quantity;
        const char* plain;
    };
    // The unit letter can serve as the decimal point for a voltage, as in 3V3, but not for a
    // current: 1A5 is refused. A ratio takes an exponent, but no prefix, unit or percent sign.
    const Case cases[] = {
        {"3.3", Quantity::voltage, "3.3"},          {"3V3", Quantity::voltage, "3.3"},
        {"3300mV", Quantity::voltage, "3.3"},       {"1.2e1 volts", Quantity::voltage, "12"},
        {".8v", Quantity::voltage, "0.8"},          {"1kV", Quantity::voltage, "1000"},
        {"5Ω", Quantity::voltage, "bad"},           {"4R7", Quantity::voltage, "bad"},
        {"50u", Quantity::current, "0.00005"},      {"50 µA", Quantity::current, "0.00005"},
        {"5e-5A", Quantity::current, "0.00005"},    {"2 mA", Quantity::current, "0.002"},
        {"1V", Quantity::current, "bad"},           {"1A5", Quantity::current, "bad"},
        {"2.5e-1", Quantity::ratio, "0.25"},        {".25", Quantity::ratio, "0.25"},
        {"+0.5", Quantity::ratio, "0.5"},           {"250m", Quantity::ratio, "bad"},
        {"0.25 Ω", Quantity::ratio, "bad"},         {"25%", Quantity::ratio, "bad"},
    };
    for (const auto& [text, quantity, plain] : cases) {
        const auto value = parse_quantity(text, quantity);
        // "bad" stands for a refusal with whatever message; std::get runs only when the value is a
        // Decimal.
        EXPECT_EQ(std::holds_alternative<BadValue>(value) ? "bad" : plain_text(std::get<Decimal>(value)), plain)
            << text;
    }
}

TEST(ParseValue, HintsAtWhatAnAlmostRightNotationLacks)
{
    // The digits around the comma choose the hint. One comma before exactly three digits could be
    // a decimal point or grouping, so 1,500 is offered both as 1.500 and as 1500. Two such groups
    // can only be grouping, and 1,5k can only be a decimal point. The suggestion keeps the prefix
    // and unit as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"1,5k", "'1,5k' is not a value: the decimal point is '.': 1.5k"},
        {"1,500", "'1,500' is not a value: the decimal point is '.' and digits are not grouped: 1.500 or 1500"},
        {"1,000,000 Ω", "'1,000,000 Ω' is not a value: digits are not grouped: 1000000 Ω"},
        {"4,7 kΩ", "'4,7 kΩ' is not a value: the decimal point is '.': 4.7 kΩ"},
        {"4k7k", "'4k7k' is not a value: a letter code has one letter, as in 4k7"},
        {"1M2k", "'1M2k' is not a value: a letter code has one letter, as in 4k7"},
        {"1e", "'1e' is not a value: an exponent needs its power of ten, as in 1e3 or 2.2e-3"},
        {"4.7E-k", "'4.7E-k' is not a value: an exponent needs its power of ten, as in 1e3 or 2.2e-3"},
        // A comma that neither reading makes a value of gets the plain refusal.
        {"10k,5", "'10k,5' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47"},
    };
    for (const auto& [text, message] : cases) {
        const auto value = parse_value(text);
        // ASSERT, because std::get on the next line would throw if the text had been accepted.
        ASSERT_TRUE(std::holds_alternative<BadValue>(value)) << text;
        EXPECT_EQ(std::get<BadValue>(value).message, message);
    }
    // The refusal names the quantity that was asked for, here a voltage, and not a resistance.
    const auto volts = parse_quantity("3,3V", Quantity::voltage);
    ASSERT_TRUE(std::holds_alternative<BadValue>(volts));
    EXPECT_EQ(std::get<BadValue>(volts).message, "'3,3V' is not a voltage: the decimal point is '.': 3.3V");
}

TEST(ParseValue, RefusesAnythingElseNamingTheWord)
{
    // Many of these are one step from an accepted form: .47 is read but 47. is not, and 4k7 but
    // not 4 k7. The groups in 1,2,3 are not three digits long, so it gets no hint about grouping.
    for (const char* text : {"", " ", "-47", "++47", "+", ".", "4..7", "1e3x", "1 e3", "47.", "4 k7", "4.7kR",
                             "k", "R", "ohm", "4.7kΩΩ", "4.7g", "4.7 kk", "0x10", "4 7", "e3", "1e3.5", "1me",
                             "1,2,3"}) {
        const auto value = parse_value(text);
        ASSERT_TRUE(std::holds_alternative<BadValue>(value)) << text;
        EXPECT_EQ(std::get<BadValue>(value).message,
                  "'" + std::string(text) + "' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47");
    }
}

TEST(ParseValue, RefusesWhatCannotBeHeldExactlyOrIsTooLong)
{
    // Twenty significant digits, one more than the nineteen nines that ReadsEveryNotationExactly
    // accepts.
    const auto many_digits = parse_value("12345678901234567891");
    ASSERT_TRUE(std::holds_alternative<BadValue>(many_digits));
    EXPECT_EQ(std::get<BadValue>(many_digits).message, "'12345678901234567891' has more than 19 significant digits");

    EXPECT_TRUE(std::holds_alternative<BadValue>(parse_value(std::string(257, '1'))));
    // 255 zeros and a 1 make 256 characters, the longest length accepted here. Leading zeros do
    // not count as significant digits, so only the length is being tested.
    EXPECT_EQ(read_back(std::string(255, '0') + "1"), "1");

    // Past the range the searches' whole numbers hold, however it is written.
    for (const char* text : {"1e31", "0.00000000000000000000000000001", "1e-29", "10000000000000000000T",
                             "1e99999999999999999999", "1e-99999999999", "1.5e-28", "1e19T"}) {
        // The limit applies to the value after prefix and exponent are combined:
        // 10000000000000000000T is 10^19 x 10^12 = 10^31, the same as 1e31. 1.5e-28 fails because
        // its 5 falls in the 29th decimal place. An exponent too long for a 64-bit integer must
        // end in this same refusal and not wrap round to a small one.
        const auto value = parse_value(text);
        ASSERT_TRUE(std::holds_alternative<BadValue>(value)) << text;
        EXPECT_EQ(std::get<BadValue>(value).message,
                  "'" + std::string(text) + "' is out of range: expected below 1e31 Ω, with no digit past 28 decimal places");
    }
}

TEST(ParsePercent, TakesAPlainNumberWithOrWithoutPercentSign)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"}, {"5%", "5"}, {"0.25 %", "0.25"}, {"10.0%", "10"},
        {".5%", "0.5"}, {"+1%", "1"}, {"1e-1 %", "0.1"},
        {"5k", "bad"}, {"-5%", "bad"}, {"%", "bad"}, {"", "bad"}, {"5.%", "bad"}, {"5R", "bad"}, {"5%%", "bad"},
    };
    for (const auto& [text, expected] : cases) {
        const auto percent = parse_percent(text);
        EXPECT_EQ(std::holds_alternative<BadValue>(percent) ? "bad" : plain_text(std::get<Decimal>(percent)), expected)
            << text;
    }
}

TEST(OhmsText, PicksThePrefixThatLeavesOneToThreeIntegerDigits)
{
    // A Decimal here is digits and a power of ten: {47, -2} is 47 x 10^-2 = 0.47 Ω, written 470
    // mΩ. Beyond the smallest and largest prefix the number itself grows or shrinks instead: 5 x
    // 10^15 Ω is 5000 TΩ.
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
